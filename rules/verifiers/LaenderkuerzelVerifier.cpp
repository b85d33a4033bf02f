#include "rules/verifiers/LaenderkuerzelVerifier.h"

#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/verifiers/Unkonvertiert.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int LaenderkuerzelVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten != nullptr && !defdaten->isLaenderkuerzelBekannt(value)) {
        return VerifierFehlerId::LAENDERKUERZEL_UNBEKANNT;
    }
    return VerifierFehlerId::GUELTIG;
}

std::pair<std::string, std::string> LaenderkuerzelVerifier::convertToIntern(
    const std::string& value, const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

std::pair<std::string, std::string> LaenderkuerzelVerifier::convertToOberflaeche(
    const std::string& value, const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier() {
    static const LaenderkuerzelVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
