/*
 * Asks the caller's data whether a state abbreviation is known and turns the answer into an error
 * id. One stateless verifier, built at the first call, serves later callers too.
 */
#include "rules/verifiers/LaenderkuerzelVerifier.h"

#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int LaenderkuerzelVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten != nullptr && !defdaten->isLaenderkuerzelBekannt(value)) {
        return VerifierFehlerId::LAENDERKUERZEL_UNBEKANNT;
    }
    return VerifierFehlerId::GUELTIG;
}

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier() {
    static const LaenderkuerzelVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
