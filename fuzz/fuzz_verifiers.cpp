// The predefined field types over the test tax data: the first byte picks
// the type, the rest is the value. A check gives 0 or an id of its type and
// throws nothing; the conversions throw only what their types name; a
// display value whose internal form checks 0 converts back to itself.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/base/TextHelper.h"
#include "rules/verifiers/FeldtypNamen.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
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
};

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const verifiertest::TestDefdatenSteuernummer daten;
    if (size == 0) {
        return 0;
    }
    const Typ& typ = TYPEN[data[0] % 4];
    const std::string name = typ.name;
    const std::string wert(reinterpret_cast<const char*>(data) + 1, size - 1);
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(name);

    pruefe(typ.ids.count(verifier.check(wert, &daten)) == 1);
    if (name == FELDTYP_EINHEITSWERT_AKTENZEICHEN) {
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
