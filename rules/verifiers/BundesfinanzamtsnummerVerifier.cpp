/*
 * Checks a tax-office number against its pattern and then against the offices known to the
 * caller's data, with a separate error id for each failure. Without that data nothing is checked.
 */
#include "rules/verifiers/BundesfinanzamtsnummerVerifier.h"

#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int BundesfinanzamtsnummerVerifier::check(const std::string& value,
                                          const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return VerifierFehlerId::GUELTIG;
    }
    if (!passtBundesfinanzamtsnummer(value)) {
        return VerifierFehlerId::BUNDESFINANZAMTSNUMMER_FORMAT;
    }
    // The number is converted only after the pattern has matched, so ziffernWert never sees a text
    // of another form.
    if (!defdaten->isFinanzamtBekannt(ziffernWert(value))) {
        return VerifierFehlerId::BUNDESFINANZAMTSNUMMER_UNBEKANNT;
    }
    return VerifierFehlerId::GUELTIG;
}

const BundesfinanzamtsnummerVerifier& getBundesfinanzamtsnummerVerifier() {
    static const BundesfinanzamtsnummerVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
