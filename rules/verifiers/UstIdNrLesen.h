#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Reading pieces of a VAT-id number in place, without the heap: the same
// answers as UstIdNrValidatorBase::toZiffern and boost::lexical_cast to int
// and long long (a test holds them equal), cheap enough for every check.
namespace sarvekrules_42_0::ustidnr {

// s[von..bis], both inclusive, as the checks name their pieces.
inline std::string_view teil(std::string_view s, std::size_t von, std::size_t bis) {
    return s.substr(von, bis - von + 1);
}

// The digit values of a piece; gueltig() is false where toZiffern gives an
// empty vector (an empty piece, or any character not '0' to '9').
class Ziffern {
public:
    explicit Ziffern(std::string_view text) : text_(text), gueltig_(!text.empty()) {
        for (const char c : text) {
            gueltig_ = gueltig_ && c >= '0' && c <= '9';
        }
    }
    bool gueltig() const { return gueltig_; }
    std::size_t size() const { return text_.size(); }
    int operator[](std::size_t i) const { return text_[i] - '0'; }

private:
    std::string_view text_;
    bool gueltig_;
};

namespace detail {

// An optional sign and one or more digits whose value lies in [min, max].
template <typename T>
std::optional<T> alsGanzzahl(std::string_view text) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude may reach |min|, one beyond max.
    const uint64_t grenze = negativ ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<T>::max());
    uint64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto ziffer = static_cast<uint64_t>(c - '0');
        if (betrag > (grenze - ziffer) / 10) {
            return std::nullopt;
        }
        betrag = betrag * 10 + ziffer;
    }
    if (!negativ) {
        return static_cast<T>(betrag);
    }
    return betrag == grenze ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(betrag));
}

}  // namespace detail

// boost::lexical_cast<int> of the piece, or nothing where it would throw.
inline std::optional<int32_t> alsInt(std::string_view text) {
    return detail::alsGanzzahl<int32_t>(text);
}
// boost::lexical_cast<long long> of the piece, or nothing where it would throw.
inline std::optional<int64_t> alsLong(std::string_view text) {
    return detail::alsGanzzahl<int64_t>(text);
}

// A digit text's value modulo n, one digit at a time, so that any length fits.
class ZiffernRest {
public:
    explicit ZiffernRest(int n) : n_(n) {}
    void haengeAn(int ziffer) { rest_ = (rest_ * 10 + ziffer) % n_; }
    int wert() const { return rest_; }

private:
    int n_;
    int rest_ = 0;
};

}  // namespace sarvekrules_42_0::ustidnr
