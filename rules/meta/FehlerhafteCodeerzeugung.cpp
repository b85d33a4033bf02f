#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

std::runtime_error fehlerhafteCodeerzeugung(const std::string& was) {
    return std::runtime_error("Fehlerhafte Codeerzeugung: " + was);
}

const char* pflichtText(const char* text, const char* was) {
    if (text == nullptr) {
        throw fehlerhafteCodeerzeugung(std::string(was) + " fehlt");
    }
    return text;
}

}  // namespace sarvekrules_42_0
