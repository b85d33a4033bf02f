#pragma once

#include "rules/verifiers/UnkonvertierterVerifier.h"

namespace sarvekrules_42_0 {

// The tax identification number: eleven digits, one digit repeated in
// the first ten, ISO 7064 MOD 11,10 check digit; a first digit 0 marks a
// test number.
class IdNrVerifier : public UnkonvertierterVerifier {
public:
    // 0 or 701 to 705.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

    // Of the first ten digits exactly one value repeats, two or three times,
    // and never three in a row.
    static bool pruefeZiffernHaeufigkeit(const std::string& value);
    // The eleventh digit is the ISO 7064 MOD 11,10 check digit of the first ten.
    static bool pruefePruefziffer(const std::string& value);
};

const IdNrVerifier& getIdNrVerifier();

}  // namespace sarvekrules_42_0
