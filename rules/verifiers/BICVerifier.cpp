#include "rules/verifiers/BICVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/Unkonvertiert.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// Sorted for the binary search.
constexpr std::array<std::string_view, 45> LAENDER{
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

bool istUnterstuetzt(std::string_view code) {
    return std::binary_search(LAENDER.begin(), LAENDER.end(), code);
}

}  // namespace

bool BICVerifier::isLandUnterstuetzt(const std::string& code) {
    return istUnterstuetzt(code);
}

int BICVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (!passtBIC(value)) {
        return VerifierFehlerId::BIC_MUSTER;
    }
    if (!istUnterstuetzt(std::string_view(value).substr(4, 2))) {
        return VerifierFehlerId::BIC_LAND;
    }
    return VerifierFehlerId::GUELTIG;
}

std::pair<std::string, std::string> BICVerifier::convertToIntern(const std::string& value,
                                                                 const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

std::pair<std::string, std::string> BICVerifier::convertToOberflaeche(const std::string& value,
                                                                      const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

const BICVerifier& getBICVerifier() {
    static const BICVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
