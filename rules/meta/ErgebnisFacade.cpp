#include "rules/meta/ErgebnisFacade.h"

#include <algorithm>

namespace sarvekrules_42_0 {

namespace {

RtInternalIdentifier alsInterner(const IIdentifier* feld) {
    if (feld == nullptr) {
        return RtInternalIdentifier(std::string(), std::vector<int>(), -2);
    }
    return RtInternalIdentifier(feld->getName(), feld->getIndexListe(), feld->getArt());
}

}  // namespace

void ErgebnisFacade::addRegelErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                      const IIdentifier* feld, const std::string& text, unsigned int art,
                                      const FeldMenge&, const FeldMenge&, const FeldMenge&) {
    fuegeHinzu(kategorie, fehlerKey, feld, text, art, 1);
}

void ErgebnisFacade::addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                         const IIdentifier* feld, const std::string& text, unsigned int art,
                                         const FeldMenge&, const FeldMenge&, const FeldMenge&) {
    fuegeHinzu(kategorie, fehlerKey, feld, text, art, 0);
}

unsigned int ErgebnisFacade::getAnzahl(unsigned int art) {
    return getAnzahlFuer(std::string(), art);
}

unsigned int ErgebnisFacade::getAnzahlFuer(const std::string&, unsigned int art) const {
    return static_cast<unsigned int>(std::count_if(ergebnisse.begin(), ergebnisse.end(),
                                                   [art](const PruefErgebnis& e) { return e.art == art; }));
}

void ErgebnisFacade::fuegeHinzu(const std::string& kategorie, const std::string& fehlerKey,
                                const IIdentifier* feld, const std::string& text, unsigned int art,
                                int32_t regelErgebnis) {
    ergebnisse.push_back({fehlerKey, regelErgebnis, kategorie, text, alsInterner(feld), art});
}

}  // namespace sarvekrules_42_0
