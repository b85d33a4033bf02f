#include "rules/base/ZahlText.h"

#include <locale>
#include <sstream>

namespace sarvekrules_42_0 {

namespace {

template <typename Zahl>
std::string dezimalText(Zahl zahl) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << zahl;
    return text.str();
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
