#include "framework/Kopftexte.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace xarc::zuv2 {

namespace {

// memcpy, which must not be given null even for no bytes.
void kopiere(char* ziel, const char* quelle, std::size_t anzahl) {
    if (anzahl != 0) {
        std::memcpy(ziel, quelle, anzahl);
    }
}

}  // namespace

std::string_view Kopftexte::get(Teil teil) const {
    if (text_ == nullptr) {
        return std::string_view();
    }
    const std::uint32_t anfang = teil == 0 ? 0 : enden_[teil - 1];
    return std::string_view(text_ + anfang, enden_[teil] - anfang);
}

void Kopftexte::set(Teil teil, std::string_view text, FeldArena& arena) {
    const std::size_t anfang = teil == 0 ? 0 : enden_[teil - 1];
    const std::size_t ende = enden_[teil];
    const std::size_t laenge = enden_.back();
    const std::size_t neueLaenge = laenge - (ende - anfang) + text.size();
    if (neueLaenge > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Kopftexte zu lang");
    }
    if (ende == laenge && text_ != nullptr && arena.extend(text_, laenge, neueLaenge)) {
        // The text may be its own old value: memmove.
        if (!text.empty()) {
            std::memmove(text_ + anfang, text.data(), text.size());
        }
    } else if (neueLaenge != 0) {
        // The old piece stays, so the text may lie in it.
        auto* neu = static_cast<char*>(arena.allocate(neueLaenge, 1));
        kopiere(neu, text_, anfang);
        kopiere(neu + anfang, text.data(), text.size());
        kopiere(neu + anfang + text.size(), text_ + ende, laenge - ende);
        text_ = neu;
    }
    // Each later end moves by the change in length; none passes below ende - anfang.
    for (int i = teil; i < AnzahlTeile; ++i) {
        enden_[i] = static_cast<std::uint32_t>(enden_[i] - (ende - anfang) + text.size());
    }
}

bool Kopftexte::operator==(const Kopftexte& other) const {
    for (int i = 0; i < AnzahlTeile; ++i) {
        if (get(static_cast<Teil>(i)) != other.get(static_cast<Teil>(i))) {
            return false;
        }
    }
    return true;
}

}  // namespace xarc::zuv2
