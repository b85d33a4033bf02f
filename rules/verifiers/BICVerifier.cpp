/*
 * Checks a BIC in two steps, first its pattern and then the country code in its fifth and sixth
 * characters, and returns the error id of the first step that fails. The country table is turned
 * into numeric keys at compile time, so a check costs one binary search over integers.
 */
#include "rules/verifiers/BICVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// Sorted for the binary search.
constexpr std::array<std::string_view, 45> LAENDER{
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

// Two bytes as one number keep the byte-wise order of the codes.
constexpr unsigned schluessel(std::string_view code) {
    // "DE" becomes 68 * 256 + 69 = 17477. The casts to unsigned char keep bytes above 127 from
    // turning negative and breaking the order.
    return static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 8 |
           static_cast<unsigned char>(code[1]);
}

constexpr std::array<unsigned, LAENDER.size()> SCHLUESSEL = [] {
    std::array<unsigned, LAENDER.size()> alle{};
    for (std::size_t i = 0; i < LAENDER.size(); ++i) {
        alle[i] = schluessel(LAENDER[i]);
    }
    return alle;
}();

bool istUnterstuetzt(std::string_view code) {
    // The length test must come first, because schluessel reads two bytes unconditionally.
    return code.size() == 2 && std::binary_search(SCHLUESSEL.begin(), SCHLUESSEL.end(), schluessel(code));
}

}  // namespace

bool BICVerifier::isLandUnterstuetzt(const std::string& code) {
    return istUnterstuetzt(code);
}

int BICVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (!passtBIC(value)) {
        return VerifierFehlerId::BIC_MUSTER;
    }
    // The pattern check has to precede this, as substr throws when the text is shorter than four
    // characters.
    if (!istUnterstuetzt(std::string_view(value).substr(4, 2))) {
        return VerifierFehlerId::BIC_LAND;
    }
    return VerifierFehlerId::GUELTIG;
}

const BICVerifier& getBICVerifier() {
    static const BICVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
