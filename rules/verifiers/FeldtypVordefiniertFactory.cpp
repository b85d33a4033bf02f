/*
 * Finds the verifier for a type name in a constant table of names and accessor functions, and
 * calls the accessor of the matching row. The table holds function pointers, not objects, so a
 * lookup creates no verifier but the one requested. Its names are the constants that findeFeldtyp
 * uses too, so a new type needs a row in both tables.
 */
#include "rules/verifiers/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "rules/verifiers/BICVerifier.h"
#include "rules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/BundessteuernummerVerifier.h"
#include "rules/verifiers/DatumMMJJVerifier.h"
#include "rules/verifiers/DatumTTMMJJVerifier.h"
#include "rules/verifiers/DeutscheUStIdNrVerifier.h"
#include "rules/verifiers/EMailVerifier.h"
#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/FeldtypNamen.h"
#include "rules/verifiers/IBANVerifier.h"
#include "rules/verifiers/IdNrVerifier.h"
#include "rules/verifiers/LaenderkuerzelVerifier.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/UStIdNrVerifier.h"

namespace sarvekrules_42_0 {

namespace {

// Pairs a type name with a function that returns its verifier as the common interface.
struct Eintrag {
    const char* name;
    const IFeldtypVordefiniert& (*verifier)();
};

// A verifier's accessor as one that gives the interface.
template <auto hole>
const IFeldtypVordefiniert& als() {
    // The accessors return different class types, and C++ does not convert such function pointers
    // to one another. This wrapper converts the returned reference instead, giving every row the
    // same pointer type.
    return hole();
}

}  // namespace

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(const std::string& typeName) {
    // Each verifier is made on its first call.
    static constexpr Eintrag verifier[] = {
        {FELDTYP_BIC, als<getBICVerifier>},
        {FELDTYP_BUNDESFINANZAMTSNUMMER, als<getBundesfinanzamtsnummerVerifier>},
        {FELDTYP_BUNDESSTEUERNUMMER, als<getBundessteuernummerVerifier>},
        {FELDTYP_DATUM_MMJJ, als<getDatumMMJJVerifier>},
        {FELDTYP_DATUM_TTMMJJ, als<getDatumTTMMJJVerifier>},
        {FELDTYP_DEUTSCHE_USTIDNR, als<getDeutscheUStIdNrVerifier>},
        {FELDTYP_EMAIL, als<getEMailVerifier>},
        {FELDTYP_EINHEITSWERT_AKTENZEICHEN, als<getEWAzVerifier>},
        {FELDTYP_IBAN, als<getIBANVerifier>},
        {FELDTYP_IDNR, als<getIdNrVerifier>},
        {FELDTYP_LAENDERKUERZEL, als<getLaenderkuerzelVerifier>},
        {FELDTYP_STEUERNUMMER, als<getSteuernummerVerifier>},
        {FELDTYP_USTIDNR, als<getUStIdNrVerifier>},
    };
    for (const Eintrag& eintrag : verifier) {
        // Compares the characters, not the pointers, and is case-sensitive: "iban" does not find
        // "IBAN".
        if (typeName == eintrag.name) {
            return eintrag.verifier();
        }
    }
    // Reached for an empty name as well; findeFeldtyp answers the same case with null instead of
    // throwing.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace sarvekrules_42_0
