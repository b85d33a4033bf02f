/*
 * Maps a predefined type name to its error key and to whether its verifier needs tax data, using
 * one table that is searched row by row.
 */
#include "rules/verifiers/FeldtypNamen.h"

#include <array>

#include "rules/base/FormaleFehlerKeys.h"

namespace sarvekrules_42_0 {

// The array size must equal the number of rows. A larger size would add rows with an empty name,
// which an empty search text would then match; a smaller one does not compile. The returned
// pointer refers to the static table, so callers must not delete it.
const Feldtyp* findeFeldtyp(const std::string& name) {
    namespace keys = FormaleFehlerKeys;
    // One table for every descriptor, built on first use.
    static const std::array<Feldtyp, 13> tabelle{{
        {FELDTYP_BIC, keys::ungueltigeBIC, false},
        {FELDTYP_BUNDESFINANZAMTSNUMMER, keys::ungueltigeBundesfinanzamtsnummer, true},
        {FELDTYP_BUNDESSTEUERNUMMER, keys::ungueltigeBundessteuernummer, true},
        {FELDTYP_DATUM_MMJJ, keys::ungueltigesDatumMMJJ, false},
        {FELDTYP_DATUM_TTMMJJ, keys::ungueltigesDatumTTMMJJ, false},
        {FELDTYP_DEUTSCHE_USTIDNR, keys::ungueltigeDeutscheUStIDNr, false},
        {FELDTYP_EMAIL, keys::ungueltigeEmail, false},
        {FELDTYP_EINHEITSWERT_AKTENZEICHEN, keys::ungueltigesEinheitswertAktenzeichen, true},
        {FELDTYP_IBAN, keys::ungueltigeIBAN, false},
        {FELDTYP_IDNR, keys::ungueltigeIDNummer, false},
        {FELDTYP_LAENDERKUERZEL, keys::ungueltigesLaenderkuerzel, true},
        {FELDTYP_STEUERNUMMER, keys::ungueltigeSteuernummer, true},
        {FELDTYP_USTIDNR, keys::ungueltigeUStIDNr, false},
    }};
    for (const Feldtyp& typ : tabelle) {
        if (typ.name == name) {
            return &typ;
        }
    }
    return nullptr;
}

}  // namespace sarvekrules_42_0
