#include "rules/meta/MetaLokalePflichtInfo.h"

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

namespace {

void sammleOffene(const std::vector<FeldReferenz>& referenzen, std::set<std::size_t>& offene) {
    for (const FeldReferenz& referenz : referenzen) {
        for (std::size_t i = 0; i < referenz.indexListe.size(); ++i) {
            if (referenz.indexListe[i] == -1) {
                offene.insert(i);
            }
        }
    }
}

bool liegtIn(int wert, const std::pair<int32_t, int32_t>& bereich) {
    return bereich.first <= wert && wert <= bereich.second;
}

}  // namespace

std::pair<int32_t, int32_t> parseBereich(const std::string& text) {
    if (text.empty()) {
        return {0, 0};
    }
    if (text.find('-') == std::string::npos) {
        throw fehlerhafteCodeerzeugung("Indexbereich " + text + " ohne -");
    }
    std::vector<std::string> teile;
    splitOhneLeeresEnde(text, '-', teile);
    if (teile.size() < 2) {
        throw boost::bad_lexical_cast();
    }
    return {boost::lexical_cast<int32_t>(teile[0]), boost::lexical_cast<int32_t>(teile[1])};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung* meta,
                                             const std::vector<FeldReferenz>& quellen,
                                             const std::vector<FeldReferenz>& ziele,
                                             const std::string& ersterBereich,
                                             const std::string& letzterBereich)
    : quellen(quellen),
      ziele(ziele),
      ersterIndexBereich(parseBereich(ersterBereich)),
      letzterIndexBereich(parseBereich(letzterBereich)),
      metaDaten(meta) {
    sammleOffene(this->quellen, offenePositionen);
    sammleOffene(this->ziele, offenePositionen);
}

bool MetaLokalePflichtInfo::passtPosition(std::size_t p, const RtInternalIdentifier& g) const {
    const std::vector<int>& indizes = g.getIndexListe();
    if (p == 0) {
        return !indizes.empty() && liegtIn(indizes[0], ersterIndexBereich);
    }
    if (p + 1 == indizes.size()) {
        return liegtIn(indizes[p], letzterIndexBereich);
    }
    return p < indizes.size();
}

}  // namespace sarvekrules_42_0
