#include "rules/meta/FeldReferenz.h"

#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IndexListe.h"

namespace sarvekrules_42_0 {

namespace {

std::string ohneLetztesZeichen(const std::string& text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

}  // namespace

FeldReferenz::FeldReferenz(std::string name, std::vector<int> indexListe, int art)
    : name(std::move(name)), indexListe(std::move(indexListe)), art(art) {}

RtInternalIdentifier FeldReferenz::instanziiere(const std::vector<int>& werte, int art) const {
    std::vector<int> indizes = indexListe;
    for (std::size_t i = 0; i < indizes.size() && i < werte.size(); ++i) {
        if (indizes[i] == -1) {
            indizes[i] = werte[i];
        }
    }
    const int neueArt = this->art == -1 && art != 0 ? art : -2;
    return RtInternalIdentifier(name, std::move(indizes), neueArt);
}

FeldReferenz parseFeldReferenz(const std::string& text) {
    if (text.find('[') == std::string::npos) {
        throw fehlerhafteCodeerzeugung("Feldreferenz " + text + " ohne [");
    }
    std::vector<std::string> teile;
    splitOhneLeeresEnde(text, '[', teile);
    std::vector<int> indizes = parseIntListe(ohneLetztesZeichen(teile.back()));
    const int art = teile.size() == 2 ? 1 : boost::lexical_cast<int>(ohneLetztesZeichen(teile[1]));
    return FeldReferenz(teile.front(), std::move(indizes), art);
}

}  // namespace sarvekrules_42_0
