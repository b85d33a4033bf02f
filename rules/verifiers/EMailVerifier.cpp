#include "rules/verifiers/EMailVerifier.h"

#include <array>
#include <string_view>

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/TopLevelDomains.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int EMailVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    const std::string_view domain = emailTopLevelDomain(value);
    if (domain.empty()) {
        return VerifierFehlerId::EMAIL_UNGUELTIG;
    }
    // A label is at most 63 ASCII letters, digits and hyphens, so its lower
    // case fits a buffer on the stack.
    std::array<char, 63> klein{};
    for (std::size_t i = 0; i < domain.size(); ++i) {
        const char c = domain[i];
        klein[i] = istGrossbuchstabe(c) ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const TopLevelDomainSet& domains = getTopLevelDomains();
    if (domains.find(std::string_view(klein.data(), domain.size())) == domains.end()) {
        return VerifierFehlerId::EMAIL_UNGUELTIG;
    }
    return VerifierFehlerId::GUELTIG;
}

const EMailVerifier& getEMailVerifier() {
    static const EMailVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
