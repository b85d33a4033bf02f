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

std::string firstPathSegment(const std::string& text) {
    if (text.size() < 2) {
        return std::string();
    }
    const std::size_t ende = text.find('/', 1);
    return text.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

std::string lastPathSegment(const std::string& text) {
    const std::size_t trenner = text.rfind('/');
    return trenner == std::string::npos ? text : text.substr(trenner + 1);
}

std::string parentPath(const std::string& text) {
    const std::size_t trenner = text.rfind('/');
    return trenner == std::string::npos ? text : text.substr(0, trenner);
}

}  // namespace sarvekrules_42_0
