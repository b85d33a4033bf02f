/*
 * Checks a federal tax number by its pattern and then by the procedure check of the general
 * tax-number verifier. Without the caller's data every text counts as valid.
 */
#include "rules/verifiers/BundessteuernummerVerifier.h"

#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int BundessteuernummerVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return VerifierFehlerId::GUELTIG;
    }
    // The pattern has no groups, so the caller's data sees tax office -1.
    if (passtBundessteuernummer(value) &&
        getSteuernummerVerifier().pruefeVerfahren(value, defdaten, -1, true) == VerifierFehlerId::GUELTIG) {
        return VerifierFehlerId::GUELTIG;
    }
    // A wrong pattern and a failed procedure check both end here; the more specific id from
    // pruefeVerfahren is not passed on.
    return VerifierFehlerId::BUNDESSTEUERNUMMER_UNGUELTIG;
}

const BundessteuernummerVerifier& getBundessteuernummerVerifier() {
    static const BundessteuernummerVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
