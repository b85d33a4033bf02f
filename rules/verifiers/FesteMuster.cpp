#include "rules/verifiers/FesteMuster.h"

#include <cstring>

namespace sarvekrules_42_0 {

namespace {

// ASCII digits only: under PCRE2's UTF mode [0-9] takes no other digit, and
// a byte of invalid UTF-8 fails the match as it fails here.
bool nurZiffern(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool leseZiffern(std::string_view text, std::uint8_t* ziffern) {
    const std::size_t n = text.size();
    if (n < 8 || n > 16) {
        return false;
    }
    // Eight bytes at a time, the second load overlapping the first. XOR with
    // '0' maps exactly the ASCII digits to 0 to 9; adding 0x76 then sets the
    // high bit of every byte above 9, and no byte below 0x80 carries.
    constexpr std::uint64_t NULLEN = 0x3030303030303030ULL;
    constexpr std::uint64_t UEBER_NEUN = 0x7676767676767676ULL;
    constexpr std::uint64_t HOHE_BITS = 0x8080808080808080ULL;
    std::uint64_t vorne = 0;
    std::uint64_t hinten = 0;
    std::memcpy(&vorne, text.data(), 8);
    std::memcpy(&hinten, text.data() + n - 8, 8);
    vorne ^= NULLEN;
    hinten ^= NULLEN;
    if (((vorne + UEBER_NEUN) | vorne | (hinten + UEBER_NEUN) | hinten) & HOHE_BITS) {
        return false;
    }
    std::memcpy(ziffern, &vorne, 8);
    std::memcpy(ziffern + n - 8, &hinten, 8);
    return true;
}

bool leseDreizehnZiffern(std::string_view text, Ziffern& ziffern) {
    return text.size() == ziffern.size() && leseZiffern(text, ziffern.data());
}

bool passtBundesform(std::string_view text) {
    Ziffern ziffern;
    return leseDreizehnZiffern(text, ziffern) && ziffern[4] == 0;
}

bool passtDreizehnZiffern(std::string_view text) {
    Ziffern ziffern;
    return leseDreizehnZiffern(text, ziffern);
}

bool passtBundessteuernummer(std::string_view text) {
    return text.size() == 13 && text.substr(0, 5) == "91160" && nurZiffern(text);
}

bool passtBundesfinanzamtsnummer(std::string_view text) {
    return text.size() == 4 && nurZiffern(text);
}

bool passtEWAz(std::string_view text) {
    return text.size() >= 13 && text.size() <= 19 && (text[4] == '0' || text[4] == '4' || text[4] == '5') &&
           nurZiffern(text);
}

int ziffernWert(std::string_view ziffern) {
    int wert = 0;
    for (char c : ziffern) {
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace sarvekrules_42_0
