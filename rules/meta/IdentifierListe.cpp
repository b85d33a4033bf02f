#include "rules/meta/IdentifierListe.h"

#include <memory>

#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IndexListe.h"
#include "rules/meta/RtExternalIdentifier.h"

namespace sarvekrules_42_0 {

std::vector<const IIdentifier*> parseIdentifierListe(const std::string& text) {
    std::vector<std::unique_ptr<const IIdentifier>> liste;
    std::size_t anfang = 0;
    while (!text.empty() && anfang <= text.size()) {
        std::size_t ende = text.find(';', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        const std::string teil = text.substr(anfang, ende - anfang);
        const std::size_t klammer = teil.find('[');
        if (klammer == std::string::npos) {
            throw fehlerhafteCodeerzeugung("der Identifier " + teil + " hat keine Indexliste");
        }
        // The closing bracket is the last character of the rest.
        const std::string indizes = teil.substr(klammer + 1, teil.size() - klammer - 2);
        liste.push_back(std::make_unique<RtExternalIdentifier>(
            teil.substr(0, klammer), indizes.empty() ? std::vector<int>() : parseIntListe(indizes), -2));
        anfang = ende + 1;
    }
    std::vector<const IIdentifier*> ergebnis;
    for (auto& identifier : liste) {
        ergebnis.push_back(identifier.release());
    }
    return ergebnis;
}

}  // namespace sarvekrules_42_0
