/*
 * Validates assessment file numbers in their internal form and converts between that form and the
 * display form. The leading digits select a state row, which then steers length, tax-office
 * lookup, kind digit and check-digit procedure. convertToIntern takes the state from the
 * abbreviation after "@" instead and tests only the layout, so its result can still fail check.
 * convertToOberflaeche runs check first. Both conversions return a pair of text and error message,
 * the message being empty on success.
 */
#include "rules/verifiers/EWAzVerifier.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/RegexMatch.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/verifiers/EWAzLandesdaten.h"
#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/Pruefziffern.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/UtilFehlerLookup.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

constexpr char UNGUELTIG[] = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";
constexpr char TRENNZEICHEN[] = " /.-";
constexpr int VERFAHREN_STEUERNUMMER = 3;

void pruefeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

bool nurZiffern(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The state number: the first digit for values starting with 5 or 9, else
// the first two; -1 unless they are digits. A non-digit there would fail
// the internal-form pattern anyway, so a looser read changes no result.
int leseLandesnummer(std::string_view value) {
    const std::size_t stellen = !value.empty() && (value[0] == '5' || value[0] == '9') ? 1 : 2;
    if (value.size() < stellen) {
        return -1;
    }
    const std::string_view nummer = value.substr(0, stellen);
    if (!nurZiffern(nummer)) {
        return -1;
    }
    return ziffernWert(nummer);
}

// One procedure: its weights by digit position, and whether products go through quersumme before
// being added.
struct Gewichte {
    const int* werte;
    std::size_t anzahl;
    bool quersummen;
};

// A weight of 0 leaves a leading digit out of the sum. There is no row for procedure 3, which
// check hands to the tax-number verifier before any weights are looked up.
constexpr int GEWICHTE_0[] = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr int GEWICHTE_1[] = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
constexpr int GEWICHTE_2[] = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
constexpr int GEWICHTE_4[] = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};

Gewichte gewichte(int verfahren) {
    switch (verfahren) {
        case 0:
            return {GEWICHTE_0, std::size(GEWICHTE_0), false};
        case 1:
            return {GEWICHTE_1, std::size(GEWICHTE_1), true};
        case 2:
            return {GEWICHTE_2, std::size(GEWICHTE_2), false};
        case 4:
            return {GEWICHTE_4, std::size(GEWICHTE_4), false};
        default:
            throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                     toString(verfahren) + "\" unterstützt.");
    }
}

// Adds digit times weight and compares the result with the digit at laenge - 1. With procedure 4,
// laenge 14 and 51010001000003, the non-zero products are 1 * 1, 1 * 3 and 1 * 9; the sum 13
// leaves 3, which equals the last digit.
bool pruefeZiffern(std::string_view ziffern, int laenge, int verfahren) {
    const Gewichte g = gewichte(verfahren);
    // Must precede the cast below, where a negative length would turn into a huge unsigned one.
    // The procedure is looked up earlier, so an unknown one throws whatever the length.
    if (laenge <= 0) {
        return false;
    }
    // The weights and the check digit can reach to different positions, so the larger extent must
    // be present and numeric before anything is indexed.
    const std::size_t gelesen = std::max(g.anzahl, static_cast<std::size_t>(laenge));
    if (ziffern.size() < gelesen || !nurZiffern(ziffern.substr(0, gelesen))) {
        return false;
    }
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < g.anzahl; ++i) {
        const std::int64_t produkt = static_cast<std::int64_t>(ziffern[i] - '0') * g.werte[i];
        summe += g.quersummen ? quersumme(produkt) : produkt;
    }
    const int pz = ziffern[static_cast<std::size_t>(laenge) - 1] - '0';
    return g.quersummen ? zehnerErgaenzung(summe) == pz : summe % 10 == pz;
}

}  // namespace

bool EWAzVerifier::pruefeVerfahren(const std::string& ziffern, int laenge, int verfahren) {
    return pruefeZiffern(ziffern, laenge, verfahren);
}

// Reports the first failure in the order format, tax office, kind digit, check digit.
// 510150001000003 passes: state 5, fifteen digits, a 1 at position 8, office 5101 in its list,
// kind digit 5, and check digit 3 once the kind digit is removed.
int EWAzVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const EWAzLand* land = findeLand(leseLandesnummer(value));
    // The null test has to come first because the length is read from the row. After passtEWAz
    // there are at least 13 characters, all digits, which the fixed positions and ziffernWert
    // below depend on.
    if (land == nullptr || !passtEWAz(value) || value.size() != static_cast<std::size_t>(land->laenge) + 1) {
        return VerifierFehlerId::EWAZ_FORMAT;
    }
    const std::string_view ziffern(value);
    if (land->kuerzel == std::string_view(KUERZEL_SH)) {
        // Positions 5 to 7 must lie between 001 and 898, so 000 and 899 are format errors.
        const int nummer = ziffernWert(ziffern.substr(5, 3));
        if (nummer < 1 || nummer > 898) {
            return VerifierFehlerId::EWAZ_FORMAT;
        }
    } else if (land->kuerzel == std::string_view(KUERZEL_NW) && value[8] != '1' && value[8] != '3') {
        return VerifierFehlerId::EWAZ_FORMAT;
    }
    // The lists of the one-digit states cover only some prefixes; a value
    // under another prefix has no tax office to be found.
    const std::set<int>* finanzaemter = findeFinanzamtsliste(ziffernWert(ziffern.substr(0, 2)));
    const int finanzamtsnummer = ziffernWert(ziffern.substr(0, 4));
    if (finanzaemter == nullptr || finanzaemter->count(finanzamtsnummer) == 0) {
        return VerifierFehlerId::EWAZ_FINANZAMT;
    }
    // passtEWAz has already limited this digit to 0, 4 or 5; a 7 here is thus reported as a format
    // error, while a 4 where the state needs 0 gets this id.
    if (value[4] - '0' != land->artZiffer) {
        return VerifierFehlerId::EWAZ_ARTZIFFER;
    }
    if (land->verfahren == VERFAHREN_STEUERNUMMER) {
        // The value is passed on whole, with the zero at position 4 that passtBundesform demands.
        // Whatever id the tax-number check returns on failure, the caller sees the check-digit id.
        const bool gueltig = passtBundesform(value) &&
                             getSteuernummerVerifier().pruefeVerfahren(value, defdaten, finanzamtsnummer,
                                                                       true) == VerifierFehlerId::GUELTIG;
        return gueltig ? VerifierFehlerId::GUELTIG : VerifierFehlerId::EWAZ_PRUEFZIFFER;
    }
    // Without the kind digit: at most 18 digits.
    std::array<char, 18> kurz{};
    std::copy(value.begin(), value.begin() + 4, kurz.begin());
    std::copy(value.begin() + 5, value.end(), kurz.begin() + 4);
    if (!pruefeZiffern(std::string_view(kurz.data(), value.size() - 1), land->laenge, land->verfahren)) {
        return VerifierFehlerId::EWAZ_PRUEFZIFFER;
    }
    return VerifierFehlerId::GUELTIG;
}

std::pair<std::string, std::string> EWAzVerifier::convertToIntern(
    const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const std::size_t at = value.find('@');
    // Empty input and a trailing "@" give an error message, whereas an unknown abbreviation throws
    // further down.
    if (value.empty() || (at != std::string::npos && at + 1 >= value.size())) {
        return {value, UNGUELTIG};
    }
    // Without "@" the whole value names the state.
    const std::string kuerzel = at == std::string::npos ? value : value.substr(at + 1);
    const EWAzLand* land = findeLand(kuerzel);
    // The caller's data and the built-in table must both know the abbreviation.
    if (!defdaten->isLaenderkuerzelBekannt(kuerzel) || land == nullptr) {
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + kuerzel + "\" ist nicht gültig.");
    }
    RegexMatch match(getLayout(*land), value);
    if (!match.matchesWhole()) {
        return {value, UNGUELTIG};
    }
    const std::string ziffern = replaceCharsBy(value.substr(0, at), TRENNZEICHEN, "");
    const std::size_t stellen = static_cast<std::size_t>(land->stellenFinanzamt);
    // The state number supplies the office digits that the display form leaves out. For BE,
    // 23-456-78901 becomes 11 + 23, then kind digit 0, then 45678901: 1123045678901. For a state
    // showing three office digits, only the first digit of its number is put in front.
    const std::string finanzamt = toString(land->nummer).substr(0, 4 - stellen) + ziffern.substr(0, stellen);
    return {finanzamt + toString(land->artZiffer) + ziffern.substr(stellen), std::string()};
}

std::pair<std::string, std::string> EWAzVerifier::convertToOberflaeche(
    const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    // An empty message is taken to mean that check accepted the value.
    const std::string text = UtilFehlerLookup().getFehlertext(
        FormaleFehlerKeys::ungueltigesEinheitswertAktenzeichen, check(value, defdaten));
    if (!text.empty()) {
        return {value, "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + text};
    }
    // The row is used without a null test because check returns GUELTIG only after the same lookup
    // has succeeded.
    const std::size_t stellen =
        static_cast<std::size_t>(findeLand(leseLandesnummer(value))->stellenFinanzamt);
    // Drops the state digits in front and the kind digit at position 4: 1123045678901 becomes
    // 2345678901.
    return {value.substr(4 - stellen, stellen) + value.substr(5), std::string()};
}

const EWAzVerifier& getEWAzVerifier() {
    static const EWAzVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
