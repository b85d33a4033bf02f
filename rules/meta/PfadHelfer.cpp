#include "rules/meta/PfadHelfer.h"

#include <algorithm>

namespace sarvekrules_42_0 {

std::string getPfadBis(const std::string& pfad, std::size_t n) {
    // The leading "/" of an absolute path ends no step.
    std::size_t trenner = pfad.find('/', 1);
    for (std::size_t i = 0; i < n && trenner != std::string::npos; ++i) {
        trenner = pfad.find('/', trenner + 1);
    }
    return trenner != std::string::npos ? pfad.substr(0, trenner) : pfad;
}

int anzahlPfadTrenner(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

}  // namespace sarvekrules_42_0
