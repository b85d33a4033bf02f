/*
 * Declares three validators that share one interface, each reporting its country code separately
 * from the number. The text passed to isValid therefore starts after that code.
 */
#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// States whose check digit sums every second digit doubled.

class AustriaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // "U" and eight digits, the last being the check digit.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "AT"; }
};

class ItalienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Eleven digits, the last being the check digit.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "IT"; }
};

class SchwedenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Ten digits ending in the check digit, then a two-character suffix.
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SE"; }
};

}  // namespace sarvekrules_42_0
