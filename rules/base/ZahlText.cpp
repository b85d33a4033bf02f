/*
 * Writes integers as decimal text and shortens decimal texts by their superfluous trailing zeros.
 */
#include "rules/base/ZahlText.h"

#include <charconv>
#include <limits>

namespace sarvekrules_42_0 {

namespace {

// Decimal digits with a leading minus, whatever the locale.
template <typename Zahl>
std::string dezimalText(Zahl zahl) {
    // Room for the longest value: a 32-bit int has digits10 of 9, giving 12 characters, and
    // "-2147483648" needs 11.
    char text[std::numeric_limits<Zahl>::digits10 + 3];
    const auto ende = std::to_chars(text, text + sizeof text, zahl).ptr;
    return std::string(text, ende);
}

}  // namespace

std::string toString(int zahl) {
    return dezimalText(zahl);
}
std::string toString(long zahl) {
    return dezimalText(zahl);
}

std::string entferneNachkommaNullen(const std::string& text, int nachkommastellen) {
    std::string::size_type trenner = text.find('.');
    if (trenner == std::string::npos) {
        trenner = text.find(',');
    }
    if (trenner == std::string::npos) {
        return text;
    }
    // A negative count works like 0. With 1 decimal to keep, "1,500" has a minimum length of 3 and
    // becomes "1,5"; with 0, "2,00" shrinks to "2," and then loses its separator.
    const std::string::size_type minLaenge =
        trenner + 1 + static_cast<std::string::size_type>(nachkommastellen < 0 ? 0 : nachkommastellen);
    std::string ergebnis = text;
    while (ergebnis.size() > minLaenge && ergebnis.back() == '0') {
        ergebnis.pop_back();
    }
    if (!ergebnis.empty() && (ergebnis.back() == '.' || ergebnis.back() == ',')) {
        ergebnis.pop_back();
    }
    return ergebnis;
}

}  // namespace sarvekrules_42_0
