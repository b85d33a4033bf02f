#pragma once

#include <string>

namespace sarvekrules_42_0 {

// Decides whether the national part of a VAT identification number (the
// number without its two-letter prefix) is valid for one state.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    // Reads the text unchanged: no trimming, no case folding, no separators.
    virtual bool isValid(const std::string& number) const = 0;
    // The prefix the validator serves.
    virtual std::string getCountryCode() const = 0;
};

}  // namespace sarvekrules_42_0
