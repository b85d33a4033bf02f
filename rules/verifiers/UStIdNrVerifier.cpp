#include "rules/verifiers/UStIdNrVerifier.h"

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/Unkonvertiert.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int UStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (!passtUStIdNr(value)) {
        return VerifierFehlerId::USTIDNR_FORMAT;
    }
    // Both fit the short-string buffer: the prefix always, the number once
    // the lengths below have passed.
    const std::string prefix = value.substr(0, 2);
    const std::size_t laenge = value.size() - 2;
    if (prefix == "DE") {
        if (laenge != 9) {
            return VerifierFehlerId::USTIDNR_DE_LAENGE;
        }
    } else if (laenge < 5) {
        return VerifierFehlerId::USTIDNR_ZU_KURZ;
    } else if (laenge > 12) {
        return VerifierFehlerId::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(prefix);
    if (prefix != "NL" && !passtUStIdNrOhneZeichen(value)) {
        return VerifierFehlerId::USTIDNR_UNGUELTIG;
    }
    if (validator == nullptr || !validator->isValid(value.substr(2))) {
        return VerifierFehlerId::USTIDNR_UNGUELTIG;
    }
    return VerifierFehlerId::GUELTIG;
}

std::pair<std::string, std::string> UStIdNrVerifier::convertToIntern(const std::string& value,
                                                                     const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

std::pair<std::string, std::string> UStIdNrVerifier::convertToOberflaeche(
    const std::string& value, const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

const UStIdNrVerifier& getUStIdNrVerifier() {
    static const UStIdNrVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
