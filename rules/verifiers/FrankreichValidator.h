#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// France: a two-character key, digits or letters, over nine digits.
class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "FR"; }
};

}  // namespace sarvekrules_42_0
