#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Integers read from text as boost::lexical_cast reads them, without the
// heap or the locale: an optional '+' or '-' and one or more digits whose
// value fits the type; anything else (blanks, a second sign, an overflow)
// gives nothing.
namespace sarvekrules_42_0 {

namespace detail {

// Answers through `wert`: an optional returned from an out-of-line call
// goes through memory in two parts and stalls the read that follows.
template <typename T>
bool leseGanzzahl(std::string_view text, T& wert) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        i = 1;
    }
    if (i == text.size()) {
        return false;
    }
    uint64_t betrag = 0;
    // Up to digits10 digits cannot overflow; only longer texts need the bound.
    const bool kurz = text.size() - i <= static_cast<std::size_t>(std::numeric_limits<T>::digits10);
    // The magnitude may reach |min|, one beyond max.
    const uint64_t grenze = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negativ ? 1 : 0);
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        const auto ziffer = static_cast<uint64_t>(c - '0');
        if (!kurz && betrag > (grenze - ziffer) / 10) {
            return false;
        }
        betrag = betrag * 10 + ziffer;
    }
    if (!negativ) {
        wert = static_cast<T>(betrag);
    } else {
        wert = betrag == grenze ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(betrag));
    }
    return true;
}

}  // namespace detail

// boost::lexical_cast<int> of the text, or nothing where it would throw.
inline std::optional<int32_t> leseInt(std::string_view text) {
    int32_t wert = 0;
    return detail::leseGanzzahl(text, wert) ? std::optional<int32_t>(wert) : std::nullopt;
}
// boost::lexical_cast<long long> of the text, or nothing where it would throw.
inline std::optional<int64_t> leseLong(std::string_view text) {
    int64_t wert = 0;
    return detail::leseGanzzahl(text, wert) ? std::optional<int64_t>(wert) : std::nullopt;
}

}  // namespace sarvekrules_42_0
