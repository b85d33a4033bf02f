#pragma once

#include <cstdint>

namespace sarvekrules_42_0 {

// The digit that brings a non-negative sum up to a multiple of ten; the
// check digit of several tax and VAT-id procedures.
constexpr int zehnerErgaenzung(std::int64_t summe) {
    return static_cast<int>((10 - summe % 10) % 10);
}

}  // namespace sarvekrules_42_0
