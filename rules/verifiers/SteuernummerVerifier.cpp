/*
 * Checks thirteen-digit federal tax numbers and converts them to and from the display forms of the
 * states. check() reads the digits and asks the caller's data for the office; pruefeZiffern() then
 * tests district, negative patterns and check digit, in that order. The pruefeVerfahren()
 * overloads join the same path with an office already judged by their caller. The conversions take
 * their layout from the same data. Compiled patterns are kept in two maps of the verifier, both
 * guarded by one mutex.
 */
#include "rules/verifiers/SteuernummerVerifier.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "rules/base/RegexMatch.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/Pruefziffern.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// The field name placeholder is handed out as it stands; nothing here fills it in.
constexpr char UNGUELTIG[] = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
constexpr char KEINE_DEFDATEN[] =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! (IMetafeld::convert)";
constexpr char NUR_GUELTIGE[] = "Konvertiere nur gültige Steuernummmern.";

// The whole text as a decimal int.
bool leseGanzeZahl(const std::string& text, int& zahl) {
    const char* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, zahl);
    // Both conditions are needed: "05x" reads without an error but stops before the end. An empty
    // text or a number too large for int sets the error.
    return fehler == std::errc() && stelle == ende;
}

// The counts of a caller's format must describe a 13-digit federal form:
// without that check, they would cut the value at the wrong places.
[[noreturn]] void wirfStellenFehler(int landesnummer) {
    throw std::runtime_error("Das Steuernummernformat der Landesnummer " + toString(landesnummer) +
                             " hat ungueltige Stellenzahlen.");
}

// The district starts at position 5 and the check digit is at 12, so seven places are the most it
// can take.
void pruefeStellenBezirk(int stellenBezirk, int landesnummer) {
    if (stellenBezirk < 0 || stellenBezirk > 7) {
        wirfStellenFehler(landesnummer);
    }
}

void pruefeStellenzahlen(const SteuernummerFormat& format, int landesnummer) {
    const int finanzamt = format.getAnzahlStellenFinanzamt();
    const int bezirk = format.getAnzahlStellenBezirk();
    const int unterscheidung = format.getAnzahlStellenUnterscheidung();
    // Four office digits, the fixed 0, seven digits for district and distinction and the check
    // digit make thirteen. The signs are tested one by one, since -1 and 8 would also add up to 7.
    if (finanzamt < 0 || finanzamt > 4 || bezirk < 0 || unterscheidung < 0 || bezirk + unterscheidung != 7) {
        wirfStellenFehler(landesnummer);
    }
}

// The name comes from the caller's data and must match to the letter. An unknown name gives false,
// which pruefeZiffern() reports as a wrong check digit.
bool pruefeNachName(std::string_view name, const Ziffern& d, int pz, const std::vector<int>& faktoren,
                    const std::vector<int>& summanden) {
    using namespace std::literals;
    if (name == "11er-Verfahren"sv) {
        return pruefe11er(d, pz, faktoren);
    }
    if (name == "2er-Verfahren"sv) {
        return pruefe2er(d, pz, faktoren, summanden);
    }
    if (name == "modifiziertes 11er-Verfahren"sv) {
        return pruefeModifiziert11er(d, pz, faktoren);
    }
    if (name == "11er-Verfahren-NRW"sv) {
        return pruefe11erNrw(d, pz, faktoren);
    }
    return false;
}

int landesnummerVon(const Ziffern& ziffern) {
    return ziffern[0] * 10 + ziffern[1];
}

// The int of `anzahl` digits from `von`.
int zahl(const Ziffern& ziffern, std::size_t von, std::size_t anzahl) {
    // pruefeZiffern() asks for at most seven digits, so the value stays within int.
    int wert = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        wert = wert * 10 + ziffern[i];
    }
    return wert;
}

}  // namespace

int SteuernummerVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    Ziffern ziffern;
    // The read must come first, as it fills the digits that the second test looks at. The fifth
    // digit of the federal form is a fixed 0.
    if (!leseDreizehnZiffern(value, ziffern) || ziffern[4] != 0) {
        return VerifierFehlerId::STEUERNUMMER_FORMAT;
    }
    // Without data the form is all that can be tested.
    if (defdaten == nullptr) {
        return VerifierFehlerId::GUELTIG;
    }
    // Digits 9, 1, 8, 1 give 91 * 100 + 8 * 10 + 1 = 9181.
    const int finanzamtsnummer = landesnummerVon(ziffern) * 100 + ziffern[2] * 10 + ziffern[3];
    if (!defdaten->isFinanzamtBekannt(finanzamtsnummer)) {
        return VerifierFehlerId::STEUERNUMMER_FINANZAMT;
    }
    return pruefeZiffern(ziffern, value, *defdaten, finanzamtsnummer);
}

int SteuernummerVerifier::pruefeVerfahren(const std::string& value, const IDefdatenSteuernummer* defdaten,
                                          const Regex& muster, bool finanzamtBekannt) const {
    if (defdaten == nullptr) {
        return VerifierFehlerId::GUELTIG;
    }
    RegexMatch match(muster, value);
    if (!match.matchesWhole()) {
        return VerifierFehlerId::STEUERNUMMER_FORMAT;
    }
    // Joined as text, so "91" and "81" give 9181. When both groups are empty, -1 stands for no
    // office number.
    const std::string finanzamt = match.group(1) + match.group(2);
    return pruefeVerfahren(value, defdaten, finanzamt.empty() ? -1 : strToInt(finanzamt), finanzamtBekannt);
}

int SteuernummerVerifier::pruefeVerfahren(const std::string& value, const IDefdatenSteuernummer* defdaten,
                                          int finanzamtsnummer, bool finanzamtBekannt) const {
    if (defdaten == nullptr) {
        return VerifierFehlerId::GUELTIG;
    }
    Ziffern ziffern;
    // A value that is not thirteen digits gets the same id here as an unknown office.
    if (!finanzamtBekannt || !leseDreizehnZiffern(value, ziffern)) {
        return VerifierFehlerId::STEUERNUMMER_FINANZAMT;
    }
    return pruefeZiffern(ziffern, value, *defdaten, finanzamtsnummer);
}

// The digits must be those read from value: the negative patterns run on the text, the other tests
// on the digits.
int SteuernummerVerifier::pruefeZiffern(const Ziffern& ziffern, const std::string& value,
                                        const IDefdatenSteuernummer& defdaten, int finanzamtsnummer) const {
    const int landesnummer = landesnummerVon(ziffern);
    const int stellenBezirk = defdaten.getSteuernummerFormat(landesnummer).getAnzahlStellenBezirk();
    pruefeStellenBezirk(stellenBezirk, landesnummer);
    // -1 tells getPruefverfahren() that the state's format has no district. It also keeps that
    // case apart from a district written in zeros, which is refused next.
    const int bezirksnummer =
        stellenBezirk == 0 ? -1 : zahl(ziffern, 5, static_cast<std::size_t>(stellenBezirk));
    if (bezirksnummer == 0) {
        return VerifierFehlerId::STEUERNUMMER_BEZIRK;
    }
    // Tested before the procedure is looked up, so a matching pattern is reported even if the
    // check digit is wrong too.
    for (const auto& negativ : defdaten.getNegativmuster(landesnummer)) {
        if (passtNegativmuster(negativ.first, value)) {
            return VerifierFehlerId::STEUERNUMMER_NEGATIVMUSTER;
        }
    }
    const SteuernummerPruefverfahren& verfahren =
        defdaten.getPruefverfahren(landesnummer, finanzamtsnummer, bezirksnummer);
    // Wrong data must throw here: the procedures themselves would just return false, and the
    // number would be blamed for its check digit.
    if (verfahren.getFaktoren().size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    return pruefeNachName(verfahren.getName(), ziffern, ziffern[12], verfahren.getFaktoren(),
                          verfahren.getSummanden())
               ? VerifierFehlerId::GUELTIG
               : VerifierFehlerId::STEUERNUMMER_PRUEFZIFFER;
}

// The map owns the pattern, and the caller uses the pointer after the lock has been released.
// Entries must therefore not be erased or replaced while the verifier is in use.
const Regex* SteuernummerVerifier::getNegativmuster(const std::string& text) const {
    std::lock_guard<std::mutex> sperre(mutex_);
    auto eintrag = negativmuster_.find(text);
    if (eintrag == negativmuster_.end()) {
        std::unique_ptr<Regex> muster;
        try {
            muster = std::make_unique<Regex>(text, 0);
        } catch (const std::runtime_error&) {
            // remembered as null: the error is raised at every check
        }
        eintrag = negativmuster_.emplace(text, std::move(muster)).first;
    }
    return eintrag->second.get();
}

bool SteuernummerVerifier::passtNegativmuster(const std::string& text, const std::string& value) const {
    // Null means that the text did not compile; it ends in the same exception as a match error.
    if (const Regex* muster = getNegativmuster(text)) {
        RegexMatch match(*muster, value);
        if (match.matchesWhole()) {
            return true;
        }
        // A match error is no "no match".
        if (!match.hatMatchFehler()) {
            return false;
        }
    }
    throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ungueltige Syntax.");
}

// Groups 1 to 4 are office, district, distinction and check digit, and group 5 is the state after
// '@'. A count of 0 leaves an empty group, so the numbering holds. Prefix and separators enter as
// pattern text, and a group inside them would shift it.
const Regex& SteuernummerVerifier::getLandesMuster(const SteuernummerFormat& format) const {
    const std::string text = format.getPraefix() + "([0-9]{" + toString(format.getAnzahlStellenFinanzamt()) +
                             "})" + format.getTrenner1() + "([0-9]{" +
                             toString(format.getAnzahlStellenBezirk()) + "})" + format.getTrenner2() +
                             "([0-9]{" + toString(format.getAnzahlStellenUnterscheidung()) + "})" +
                             format.getTrenner3() + "([0-9]{1})@([0-9]{2})";
    std::lock_guard<std::mutex> sperre(mutex_);
    auto eintrag = landesMuster_.find(text);
    if (eintrag == landesMuster_.end()) {
        // Stored only if it compiles; otherwise the exception leaves the map as it was, and
        // convertToIntern() turns it into an error text.
        eintrag = landesMuster_.emplace(text, Regex(text, 0)).first;
    }
    return eintrag->second;
}

std::string SteuernummerVerifier::getFehlertext(const std::string& value,
                                                const IDefdatenSteuernummer* defdaten) const {
    const int id = check(value, defdaten);
    // Relies on the ids from format to check digit forming one unbroken range.
    if (id >= VerifierFehlerId::STEUERNUMMER_FORMAT && id <= VerifierFehlerId::STEUERNUMMER_PRUEFZIFFER) {
        return UNGUELTIG;
    }
    return std::string();
}

// Returns the federal number with an empty text, or the unchanged value with an error text. Null
// data or a value without '@' throws instead, as both throws lie outside the try block.
std::pair<std::string, std::string> SteuernummerVerifier::convertToIntern(
    const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    const std::size_t at = value.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + value +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    // Starts after the first '@', so a second one ends up in here and fails as a number.
    const std::string suffix = value.substr(at + 1);
    int landesnummer = 0;
    if (!leseGanzeZahl(suffix, landesnummer)) {
        return {value, UNGUELTIG};
    }
    // A state with unusable digit counts or a pattern that does not compile is reported like a
    // wrong number. Exceptions not derived from std::runtime_error pass through.
    try {
        const SteuernummerFormat& format = defdaten->getSteuernummerFormat(landesnummer);
        pruefeStellenzahlen(format, landesnummer);
        RegexMatch match(getLandesMuster(format), value);
        if (!match.matchesWhole()) {
            return {value, UNGUELTIG};
        }
        // Office places that the display form omits come from the state number: for state 91 and
        // three office digits, "9" and "181" give "9181". With all four shown, nothing is added.
        const std::string finanzamt =
            toString(landesnummer).substr(0, 4 - format.getAnzahlStellenFinanzamt()) + match.group(1);
        // Four digits, or the federal form would not have thirteen.
        if (finanzamt.size() != 4 || finanzamt.compare(0, 2, suffix) != 0) {
            // Also reached when the office digits contradict the state, as "9181" does with "@92".
            return {value, UNGUELTIG};
        }
        // Only the form is built here; whether the office exists and the check digit fits is left
        // to check().
        return {finanzamt + "0" + match.group(2) + match.group(3) + match.group(4), std::string()};
    } catch (const std::runtime_error&) {
        return {value, UNGUELTIG};
    }
}

std::pair<std::string, std::string> SteuernummerVerifier::convertToOberflaeche(
    const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    // Runs the whole check first, so from here on the value has thirteen digits and the cuts below
    // stay inside it.
    if (!isNullOrEmpty(getFehlertext(value, defdaten))) {
        return {value, NUR_GUELTIGE};
    }
    const std::string landesnummer = value.substr(0, 2);
    const SteuernummerFormat& format = defdaten->getSteuernummerFormat(ziffernWert(landesnummer));
    // check() has bounded the district count alone. The cuts use all three counts, and a negative
    // one would become huge in the casts that follow.
    pruefeStellenzahlen(format, ziffernWert(landesnummer));
    const std::size_t finanzamt = static_cast<std::size_t>(format.getAnzahlStellenFinanzamt());
    const std::size_t bezirk = static_cast<std::size_t>(format.getAnzahlStellenBezirk());
    const std::size_t unterscheidung = static_cast<std::size_t>(format.getAnzahlStellenUnterscheidung());
    // With counts 3, 3 and 4, no prefix and the separators "/", "/" and none, 9181081508155 is
    // shown as 181/815/08155@91. The fixed 0 at position 4 is dropped, and the state goes behind
    // '@' so that convertToIntern() can find its format.
    return {format.getPraefix() + value.substr(4 - finanzamt, finanzamt) + format.getTrenner1() +
                value.substr(5, bezirk) + format.getTrenner2() + value.substr(5 + bezirk, unterscheidung) +
                format.getTrenner3() + value.substr(5 + bezirk + unterscheidung) + "@" + landesnummer,
            std::string()};
}

bool SteuernummerVerifier::pruefeModifiziertes11erVerfahren(const std::string& value, int pz,
                                                            const std::vector<int>& faktoren) {
    Ziffern d;
    // The read on the left fills d, so the operands must keep this order. The check digit comes in
    // as pz and is not taken from value.
    return leseZwoelfZiffern(value, faktoren, d) && pruefeModifiziert11er(d, pz, faktoren);
}

bool SteuernummerVerifier::pruefe11erVerfahrenNRW(const std::string& value, int pz,
                                                  const std::vector<int>& faktoren) {
    Ziffern d;
    return leseZwoelfZiffern(value, faktoren, d) && pruefe11erNrw(d, pz, faktoren);
}

// One instance serves all callers, so a pattern compiled for one is reused for the next.
SteuernummerVerifier& getSteuernummerVerifier() {
    static SteuernummerVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
