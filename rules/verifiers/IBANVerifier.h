#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// An IBAN of one of 37 countries: its layout and ISO 13616 check digits.
class IBANVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 601 to 604.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

    // The layout pattern of exactly this country code; false for none.
    static bool getLandesMuster(const std::string& country, std::string& pattern);
    // ISO 13616: the text from position 4, then the first four characters,
    // letters as 10 to 35, is 1 modulo 97; false for a text shorter than
    // four or with a character that is neither letter nor digit.
    static bool pruefeMod97(const std::string& value);
};

const IBANVerifier& getIBANVerifier();

}  // namespace sarvekrules_42_0
