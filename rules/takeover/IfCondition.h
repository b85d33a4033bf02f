#pragma once

#include <cstdint>
#include <string>

namespace sarvekrules_42_0 {

// The comparison of a value with a constant number text that decides
// whether a conditional assignment applies.
class IfCondition {
public:
    // 0 >, 1 >=, 2 <, 3 <=, 4 ==, 5 !=; 6 and every other code always hold.
    IfCondition(int32_t vergleichsoperator, std::string vergleichswert);
    IfCondition(const IfCondition&) = default;
    IfCondition(IfCondition&&) = default;
    IfCondition& operator=(const IfCondition&) = default;
    IfCondition& operator=(IfCondition&&) = default;
    virtual ~IfCondition() = default;

    // Both sides are read as exact fractions, characters other than digits,
    // "-", "," and "." ignored (so "abc" reads as 0).
    bool istErfuellt(const std::string& wert) const;

    int32_t vergleichsoperator;
    std::string vergleichswert;
};

}  // namespace sarvekrules_42_0
