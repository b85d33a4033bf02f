#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Cyprus: eight digits and a check letter.
class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "CY"; }
};

}  // namespace sarvekrules_42_0
