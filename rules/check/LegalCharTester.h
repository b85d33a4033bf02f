#pragma once

#include <string>
#include <unordered_set>

namespace sarvekrules_42_0 {

// Whether every character of a UTF-8 value is in the Datenart's set of
// allowed 16-bit codes (not owned).
class LegalCharTester {
public:
    explicit LegalCharTester(const std::unordered_set<unsigned short>* erlaubteZeichen);
    virtual ~LegalCharTester() = default;

    // A sequence the decoder rejects fails, whatever the set holds.
    bool test(const std::string& wert) const;

private:
    const std::unordered_set<unsigned short>* erlaubteZeichen;
};

}  // namespace sarvekrules_42_0
