/*
 * Checks the shape first and the month second, both failures giving the same id; the tax data is
 * ignored and may be null.
 */
#include "rules/verifiers/DatumMMJJVerifier.h"

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/KurzdatumTeile.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int DatumMMJJVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    // The pattern must pass before zweiZiffern reads at a fixed position.
    if (!passtDatumMMJJ(value) || !istMonat(zweiZiffern(value, 0))) {
        return VerifierFehlerId::DATUM_UNGUELTIG;
    }
    return VerifierFehlerId::GUELTIG;
}

const DatumMMJJVerifier& getDatumMMJJVerifier() {
    static const DatumMMJJVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
