/*
 * Declares two validators that share a checksum method and differ in their digit rules.
 */
#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// States with an ISO 7064 MOD 11,10 check digit.

class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Nine digits, the first not 0.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "DE"; }
};

// Eleven digits; unlike the German number, a leading zero is allowed.
class KroatienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "HR"; }
};

}  // namespace sarvekrules_42_0
