#pragma once

#include <string>

namespace sarvekrules_42_0 {

// The value of two ASCII digits at `pos`, which the caller has matched.
inline int zweiZiffern(const std::string& text, std::size_t pos) {
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// "01" to "12".
inline bool istMonat(int monat) {
    return monat >= 1 && monat <= 12;
}

}  // namespace sarvekrules_42_0
