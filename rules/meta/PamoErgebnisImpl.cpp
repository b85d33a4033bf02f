#include "rules/meta/PamoErgebnisImpl.h"

#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"

namespace sarvekrules_42_0 {

PamoErgebnisImpl::PamoErgebnisImpl(IErgebnis* delegate) : delegate(delegate) {
    if (delegate == nullptr) {
        throw std::invalid_argument("PamoErgebnisImpl braucht ein Ergebnis, an das es weitergibt.");
    }
}

void PamoErgebnisImpl::addRegelErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                        const IIdentifier* feld, const std::string& text, unsigned int art,
                                        const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                                        const FeldMenge& weitereFelder2) {
    if (fehlerKey != FormaleFehlerKeys::testIDNummer) {
        delegate->addRegelErgebnis(kategorie, fehlerKey, feld, text, art, betroffeneFelder, weitereFelder1,
                                   weitereFelder2);
    }
}

void PamoErgebnisImpl::addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                                           const IIdentifier* feld, const std::string& text, unsigned int art,
                                           const FeldMenge& betroffeneFelder, const FeldMenge& weitereFelder1,
                                           const FeldMenge& weitereFelder2) {
    if (fehlerKey != FormaleFehlerKeys::testIDNummer) {
        delegate->addFormalesErgebnis(kategorie, fehlerKey, feld, text, art, betroffeneFelder, weitereFelder1,
                                      weitereFelder2);
    }
}

unsigned int PamoErgebnisImpl::getAnzahl(unsigned int art) {
    return delegate->getAnzahl(art);
}

}  // namespace sarvekrules_42_0
