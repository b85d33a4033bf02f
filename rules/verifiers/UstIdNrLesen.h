#pragma once

#include <cstddef>
#include <string_view>

// Reading pieces of a VAT-id number in place, without the heap: digits as
// UstIdNrValidatorBase::toZiffern gives them (a test holds them equal); int
// and long are leseInt and leseLong of rules/base/GanzzahlText.h.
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
    // The digits of a whole number part that must have `laenge` characters;
    // not gueltig for any other length (tested first, as every check does).
    Ziffern(std::string_view text, std::size_t laenge)
        : Ziffern(text.size() == laenge ? text : std::string_view()) {}
    bool gueltig() const { return gueltig_; }
    std::size_t size() const { return text_.size(); }
    int operator[](std::size_t i) const { return text_[i] - '0'; }

private:
    std::string_view text_;
    bool gueltig_;
};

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
