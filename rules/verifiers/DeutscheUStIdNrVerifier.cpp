/*
 * Tests length, then pattern, then check digit, and returns the id of the first test that fails.
 * The check digit is left to the validator registered for "DE".
 */
#include "rules/verifiers/DeutscheUStIdNrVerifier.h"

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int DeutscheUStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (value.size() != 9) {
        return VerifierFehlerId::DEUTSCHE_USTIDNR_LAENGE;
    }
    if (!passtDeutscheUStIdNr(value)) {
        return VerifierFehlerId::DEUTSCHE_USTIDNR_FORMAT;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find("DE");
    // A registry without an entry for "DE" rejects the number with the check-digit id instead of
    // letting it through unchecked.
    if (validator == nullptr || !validator->isValid(value)) {
        return VerifierFehlerId::DEUTSCHE_USTIDNR_PRUEFZIFFER;
    }
    return VerifierFehlerId::GUELTIG;
}

const DeutscheUStIdNrVerifier& getDeutscheUStIdNrVerifier() {
    static const DeutscheUStIdNrVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
