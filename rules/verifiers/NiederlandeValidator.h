#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Netherlands: nine digits, 'B' and a suffix; a weighted sum or the remainder 97.
class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "NL"; }
};

}  // namespace sarvekrules_42_0
