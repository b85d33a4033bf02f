#include "rules/formats/FormatSatzText.h"

namespace sarvekrules_42_0 {

std::string satzText(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

std::vector<std::string> satzListe(const char* const* liste) {
    std::vector<std::string> texte;
    for (const char* const* eintrag = liste; eintrag != nullptr && *eintrag != nullptr; ++eintrag) {
        texte.emplace_back(*eintrag);
    }
    return texte;
}

}  // namespace sarvekrules_42_0
