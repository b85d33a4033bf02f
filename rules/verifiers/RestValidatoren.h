/*
 * Declares validators that share an interface and a base and differ in the length, leading digits
 * and divisor they test.
 */
#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// States whose check is the remainder of a part or of the whole number.

class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The last two of ten digits must be 97 minus the remainder of the rest.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "BE"; }
};

class LuxemburgValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The last two of eight digits are themselves the remainder.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "LU"; }
};

class SlowakeiValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SK"; }
};

}  // namespace sarvekrules_42_0
