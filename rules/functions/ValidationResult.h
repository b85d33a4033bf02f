#pragma once

#include <cstdint>

namespace sarvekrules_42_0 {

// The three-valued result of a rule condition. Values other than the three
// constants are invalid; only und and oder look for them.
class ValidationResult {
public:
    constexpr explicit ValidationResult(uint32_t wert) : wert_(wert) {}

    constexpr uint32_t getWert() const { return wert_; }
    constexpr bool operator==(const ValidationResult& b) const { return wert_ == b.wert_; }
    constexpr bool operator!=(const ValidationResult& b) const { return wert_ != b.wert_; }

private:
    uint32_t wert_;
};

// The condition holds.
inline constexpr ValidationResult WAHR{0};
// The condition cannot be decided on the data given.
inline constexpr ValidationResult NICHT_AUSWERTBAR{1};
// The condition does not hold.
inline constexpr ValidationResult FALSCH{2};

// Three-valued OR and AND, decided on `b`; `a` passes unchecked where it is
// the result. By value: a reference to `a` would dangle for a temporary.
// An invalid `b` throws std::invalid_argument.
ValidationResult oder(const ValidationResult& a, const ValidationResult& b);
ValidationResult und(const ValidationResult& a, const ValidationResult& b);

}  // namespace sarvekrules_42_0
