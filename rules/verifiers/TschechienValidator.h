#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Czech Republic: eight digits with a check digit, nine with a date or a leading 6, ten with a date and
// divisible by 11.
class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "CZ"; }
};

}  // namespace sarvekrules_42_0
