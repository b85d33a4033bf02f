#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Bulgaria: nine digits, or ten in one of three forms, one with a date.
class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "BG"; }
};

}  // namespace sarvekrules_42_0
