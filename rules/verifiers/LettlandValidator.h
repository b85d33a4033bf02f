#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Latvia: eleven digits, with a check digit or a date.
class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "LV"; }
};

}  // namespace sarvekrules_42_0
