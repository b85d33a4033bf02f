#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// Great Britain and Northern Ireland, checked alike: one object per prefix.
class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // `kuerzel` is "GB" or "XI", a text that outlives the object.
    explicit BritannienValidator(const char* kuerzel) : kuerzel_(kuerzel) {}
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return kuerzel_; }

private:
    const char* kuerzel_;
};

}  // namespace sarvekrules_42_0
