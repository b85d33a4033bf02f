#include "framework/VerarbeitungsErgebnis.h"

#include <stdexcept>

#include "framework/HostLogger.h"
#include "utility/TextConversion.h"

namespace xarc::zuv2 {

namespace {

const ErgebnisEintrag& eintragAt(const std::vector<ErgebnisEintrag>& eintraege, std::size_t i) {
    if (i >= eintraege.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return eintraege[i];
}

}  // namespace

void VerarbeitungsErgebnis::addFehler(const ErgebnisEintrag& eintrag) {
    fehler_.push_back(eintrag);
}

void VerarbeitungsErgebnis::addHinweis(const ErgebnisEintrag& eintrag) {
    hinweise_.push_back(eintrag);
}

void VerarbeitungsErgebnis::addFehlerMitText(const std::string& nutzdatenticket, int fehlerId,
                                             const std::string& text) {
    ErgebnisEintrag eintrag;
    eintrag.nutzdatenticket = nutzdatenticket;
    eintrag.fachlicheId = util::toString(fehlerId);
    eintrag.text = text;
    fehler_.push_back(std::move(eintrag));
}

void VerarbeitungsErgebnis::addFehlerMitId(const std::string& nutzdatenticket, int fehlerId,
                                           ProcessingContext* context) {
    std::string text;
    if (context != nullptr && context->getFehlertexte() != nullptr) {
        text = context->getFehlertexte()->getFehlertext(fehlerId);
    } else {
        logHost(LogLevel::Error, "Zur Fehler-ID ", fehlerId, " liegt keine Quelle fuer Fehlertexte vor");
    }
    addFehlerMitText(nutzdatenticket, fehlerId, text);
}

const ErgebnisEintrag& VerarbeitungsErgebnis::getFehler(std::size_t i) const {
    return eintragAt(fehler_, i);
}

const ErgebnisEintrag& VerarbeitungsErgebnis::getHinweis(std::size_t i) const {
    return eintragAt(hinweise_, i);
}

}  // namespace xarc::zuv2
