/*
 * Splits the text into names with index lists and, on request, turns the pieces into heap objects
 * for the caller. The splitting ends before the first object is made.
 */
#include "rules/meta/IdentifierListe.h"

#include <memory>

#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IndexListe.h"
#include "rules/meta/RtExternalIdentifier.h"

namespace sarvekrules_42_0 {

std::vector<IdentifierText> zerlegeIdentifierListe(const std::string& text) {
    std::vector<IdentifierText> teile;
    std::size_t anfang = 0;
    // "<=" keeps the piece after a trailing ";": "A[1];" has a second, empty piece, which throws
    // for its missing "[".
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
        if (teil.back() != ']') {
            throw fehlerhafteCodeerzeugung("der Identifier " + teil + " endet nicht mit ]");
        }
        // For "A[1,2]", klammer is 1 and the size 6, so three characters from position 2 are
        // taken: "1,2". "A[]" gives an empty list.
        const std::string indizes = teil.substr(klammer + 1, teil.size() - klammer - 2);
        teile.push_back(
            {teil.substr(0, klammer), indizes.empty() ? std::vector<int>() : parseIntListe(indizes)});
        anfang = ende + 1;
    }
    return teile;
}

std::vector<const IIdentifier*> parseIdentifierListe(const std::string& text) {
    // The objects stay owned here until the result has its full capacity, so an exception on the
    // way leaks none.
    std::vector<std::unique_ptr<const IIdentifier>> liste;
    for (IdentifierText& teil : zerlegeIdentifierListe(text)) {
        liste.push_back(
            std::make_unique<RtExternalIdentifier>(std::move(teil.name), std::move(teil.indizes), -2));
    }
    std::vector<const IIdentifier*> ergebnis;
    ergebnis.reserve(liste.size());
    for (auto& identifier : liste) {
        ergebnis.push_back(identifier.release());
    }
    return ergebnis;
}

}  // namespace sarvekrules_42_0
