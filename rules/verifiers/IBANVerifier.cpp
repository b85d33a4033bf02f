#include "rules/verifiers/IBANVerifier.h"

#include <cstdint>
#include <string_view>

#include "rules/verifiers/IbanLaender.h"
#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// The number the characters denote, a digit as itself and a letter as 10
// to 35, folded into `rest` modulo 97. The value grows in 64 bits and is
// reduced only when another letter could overflow it; the remainder is the
// same as that of seven-digit chunks. False for any other character.
bool addiereRest(std::string_view text, std::uint64_t& rest) {
    constexpr std::uint64_t GRENZE = std::uint64_t{1} << 56;
    bool gueltig = true;
    for (char c : text) {
        const std::uint8_t klasse = zeichenKlasse(c);
        gueltig &= (klasse & KLASSE_BUCHSTABE_ODER_ZIFFER) != 0;
        const unsigned byte = static_cast<unsigned char>(c);
        // Upper and lower case letters alike: bit 5 set makes both lower case.
        rest = klasse == KLASSE_ZIFFER ? rest * 10 + (byte - '0') : rest * 100 + ((byte | 0x20u) - 'a' + 10);
        if (rest >= GRENZE) {
            rest %= 97;
        }
    }
    return gueltig;
}

}  // namespace

bool IBANVerifier::getLandesMuster(const std::string& country, std::string& pattern) {
    const IbanLand* land = findeIbanLand(country);
    if (land == nullptr) {
        return false;
    }
    pattern = land->muster;
    return true;
}

bool IBANVerifier::pruefeMod97(const std::string& value) {
    const std::string_view text(value);
    if (text.size() < 4) {
        return false;
    }
    std::uint64_t rest = 0;
    return addiereRest(text.substr(4), rest) && addiereRest(text.substr(0, 4), rest) && rest % 97 == 1;
}

int IBANVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    if (!passtIBAN(value)) {
        return VerifierFehlerId::IBAN_FORMAT;
    }
    const std::string_view text(value);
    const IbanLand* land = findeIbanLand(text.substr(0, 2));
    if (land == nullptr) {
        return VerifierFehlerId::IBAN_LAND;
    }
    if (!passtIbanAufbau(*land, text)) {
        return VerifierFehlerId::IBAN_AUFBAU;
    }
    if (text.substr(0, 2) == "DE" && text.substr(12, 10) == "0000000000") {
        return VerifierFehlerId::IBAN_AUFBAU;
    }
    if (!pruefeMod97(value)) {
        return VerifierFehlerId::IBAN_PRUEFZIFFER;
    }
    return VerifierFehlerId::GUELTIG;
}

const IBANVerifier& getIBANVerifier() {
    static const IBANVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
