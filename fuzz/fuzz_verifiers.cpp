// The predefined field types over the test tax data and the VAT-id
// validators called directly: the first byte picks the type ('0' to '<')
// or, from 0x80 on, the validator; the rest, up to 99,999 bytes, is the
// value. A check gives 0 or an id of its type and throws nothing; the
// conversions throw only what their types name; a display value whose
// internal form checks 0 converts back to itself. A validator throws
// nothing, and every scanner takes exactly what its pattern takes.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"
#include "rules/base/TextHelper.h"
#include "rules/verifiers/FeldtypNamen.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "tests/rules/FormatTestFakes.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace {

using namespace sarvekrules_42_0;

struct Typ {
    const char* name;
    std::set<int> ids;
};

const Typ TYPEN[] = {
    {FELDTYP_STEUERNUMMER, {0, 1001, 1002, 1003, 1004, 1005}},
    {FELDTYP_BUNDESSTEUERNUMMER, {0, 301}},
    {FELDTYP_BUNDESFINANZAMTSNUMMER, {0, 201, 202}},
    {FELDTYP_EINHEITSWERT_AKTENZEICHEN, {0, 1601, 1602, 1603, 1606}},
    {FELDTYP_BIC, {0, 101, 102}},
    {FELDTYP_DATUM_MMJJ, {0, 401}},
    {FELDTYP_DATUM_TTMMJJ, {0, 401}},
    {FELDTYP_DEUTSCHE_USTIDNR, {0, 1101, 1102, 1103}},
    {FELDTYP_EMAIL, {0, 501}},
    {FELDTYP_IBAN, {0, 601, 602, 603, 604}},
    {FELDTYP_IDNR, {0, 701, 702, 703, 704, 705}},
    {FELDTYP_LAENDERKUERZEL, {0, 801}},
    {FELDTYP_USTIDNR, {0, 901, 902, 903, 904, 905}},
};
constexpr std::size_t TYPEN_ANZAHL = sizeof TYPEN / sizeof TYPEN[0];

// The prefixes of the registry.
const char* const PRAEFIXE[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES",
                                "FI", "FR", "GB", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"};

// The formal check's limit on a value.
constexpr std::size_t MAX_LAENGE = 99999;

void pruefe(bool bedingung) {
    if (!bedingung) {
        std::abort();
    }
}

// The internal form of a display value, or "" when the conversion fails as
// its type allows.
std::string nachIntern(const IFeldtypVordefiniert& verifier, const std::string& name, const std::string& wert,
                       const IDefdatenSteuernummer& daten) {
    try {
        const auto [intern, meldung] = verifier.convertToIntern(wert, &daten);
        pruefe(meldung.empty() || intern == wert);
        return meldung.empty() ? intern : std::string();
    } catch (const std::invalid_argument&) {
        // An abbreviation that the data or the table do not know.
        pruefe(name == FELDTYP_EINHEITSWERT_AKTENZEICHEN);
    } catch (const std::out_of_range&) {
        // A Landesnummer without format: the data's own exception.
        pruefe(name == FELDTYP_STEUERNUMMER);
    } catch (const std::runtime_error&) {
        // A tax number's display value without "@".
        pruefe(name == FELDTYP_STEUERNUMMER && wert.find('@') == std::string::npos);
    }
    return std::string();
}

// What a valid internal form shows: the tax number its whole display
// value, the assessment file number its digits without separators.
std::string erwarteteAnzeige(const std::string& name, const std::string& wert) {
    if (name != FELDTYP_EINHEITSWERT_AKTENZEICHEN) {
        return wert;
    }
    return replaceCharsBy(wert.substr(0, wert.find('@')), " /.-", "");
}

struct Scanner {
    Regex regex;
    bool (*passt)(std::string_view);
};

// Each fixed pattern against its scanner.
void pruefeScanner(const std::string& wert) {
    static const Scanner scanner[] = {
        {Regex(MUSTER_BUNDESFORM, 0), passtBundesform},
        {Regex(MUSTER_BUNDESSTEUERNUMMER, 0), passtBundessteuernummer},
        {Regex(MUSTER_BUNDESFINANZAMTSNUMMER, 0), passtBundesfinanzamtsnummer},
        {Regex(MUSTER_EWAZ, 0), passtEWAz},
        {Regex(MUSTER_IDNR, 0), passtIdNr},
        {Regex(MUSTER_IBAN, 0), passtIBAN},
        {Regex(MUSTER_BIC, 0), passtBIC},
        {Regex(MUSTER_DATUM_MMJJ, 0), passtDatumMMJJ},
        {Regex(MUSTER_DATUM_TTMMJJ, 0), passtDatumTTMMJJ},
        {Regex(MUSTER_USTIDNR, 0), passtUStIdNr},
        {Regex(MUSTER_USTIDNR_OHNE_ZEICHEN, 0), passtUStIdNrOhneZeichen},
        {Regex(MUSTER_DEUTSCHE_USTIDNR, 0), passtDeutscheUStIdNr},
    };
    static const Regex email(MUSTER_EMAIL, 0);
    // Invalid UTF-8 is a match error, logged here instead of to stderr.
    static formattest::RecordingLogger logger;
    for (const Scanner& s : scanner) {
        RegexMatch match(s.regex, wert, &logger);
        pruefe(match.matchesWhole() == s.passt(wert));
    }
    RegexMatch match(email, wert, &logger);
    const bool passt = match.matchesWhole();
    const std::string_view domain = emailTopLevelDomain(wert);
    pruefe(passt == !domain.empty());
    pruefe(!passt || domain == (match.group(2).empty() ? match.group(1) : match.group(2)));
    logger.zeilen.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const verifiertest::TestDefdatenSteuernummer daten;
    if (size == 0 || size - 1 > MAX_LAENGE) {
        return 0;
    }
    const std::string wert(reinterpret_cast<const char*>(data) + 1, size - 1);
    pruefeScanner(wert);
    if (data[0] >= 0x80) {
        const char* praefix = PRAEFIXE[(data[0] - 0x80u) % 29];
        const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(praefix);
        pruefe(validator != nullptr);
        try {
            validator->isValid(wert);
        } catch (...) {
            pruefe(false);
        }
        return 0;
    }
    // '0' picks the first type.
    const Typ& typ = TYPEN[(data[0] + 4u) % TYPEN_ANZAHL];
    const std::string name = typ.name;
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(name);

    const int mitDaten = verifier.check(wert, &daten);
    pruefe(typ.ids.count(mitDaten) == 1);
    if (!findeFeldtyp(name)->nimmtDefdaten) {
        pruefe(verifier.check(wert, nullptr) == mitDaten);
    } else if (name == FELDTYP_EINHEITSWERT_AKTENZEICHEN) {
        try {
            verifier.check(wert, nullptr);
            pruefe(false);
        } catch (const std::invalid_argument&) {
        }
    } else {
        const int ohneDaten = verifier.check(wert, nullptr);
        pruefe(ohneDaten == 0 || (name == FELDTYP_STEUERNUMMER && ohneDaten == 1001));
    }

    const std::string intern = nachIntern(verifier, name, wert, daten);
    if (!intern.empty() && verifier.check(intern, &daten) == 0) {
        const auto [anzeige, meldung] = verifier.convertToOberflaeche(intern, &daten);
        pruefe(meldung.empty() && anzeige == erwarteteAnzeige(name, wert));
    }
    // Any value to the display form: converted when valid, else unchanged.
    const auto [anzeige, meldung] = verifier.convertToOberflaeche(wert, &daten);
    pruefe(meldung.empty() || anzeige == wert);
    pruefe(meldung.empty() || verifier.check(wert, &daten) != 0);
    return 0;
}
