#include "rules/verifiers/IBANVerifier.h"

#include <string_view>

#include "rules/verifiers/IbanLaender.h"
#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/Unkonvertiert.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// The remainder grows by one digit or by a letter's two at a time; it stays
// below 97, so 32 bits hold every step, and it equals the remainder of
// seven-digit chunks.
bool addiereRest(std::string_view text, int& rest) {
    for (char c : text) {
        if (istZiffer(c)) {
            rest = (rest * 10 + (c - '0')) % 97;
        } else if (istGrossbuchstabe(c)) {
            rest = (rest * 100 + (c - 'A' + 10)) % 97;
        } else if (c >= 'a' && c <= 'z') {
            rest = (rest * 100 + (c - 'a' + 10)) % 97;
        } else {
            return false;
        }
    }
    return true;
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
    int rest = 0;
    return addiereRest(text.substr(4), rest) && addiereRest(text.substr(0, 4), rest) && rest == 1;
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

std::pair<std::string, std::string> IBANVerifier::convertToIntern(const std::string& value,
                                                                  const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

std::pair<std::string, std::string> IBANVerifier::convertToOberflaeche(const std::string& value,
                                                                       const IDefdatenSteuernummer*) const {
    return unkonvertiert(value);
}

const IBANVerifier& getIBANVerifier() {
    static const IBANVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
