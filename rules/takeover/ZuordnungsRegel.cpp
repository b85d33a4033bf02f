#include "rules/takeover/ZuordnungsRegel.h"

#include <utility>

#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierListe.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/IZuordnungsQuelle.h"
#include "rules/takeover/ZuordnungsAuswahl.h"

namespace sarvekrules_42_0 {

namespace {

std::string regelText(int regelId) {
    return "die Zuordnungsregel " + std::to_string(regelId);
}

std::size_t anzahlTexte(const char* const* texte) {
    std::size_t anzahl = 0;
    while (texte != nullptr && texte[anzahl] != nullptr) {
        ++anzahl;
    }
    return anzahl;
}

}  // namespace

ZuordnungsRegel::ZuordnungsRegel(int regelId, const char* const* quellTexte,
                                 const ZielVorschrift* const* variantenTabellen, const std::string& zielText,
                                 const std::string& weitererZielText, int anzahlVarianten, int anzahlGruppen,
                                 const IMetaDatenartVZApp* zielMetaDaten, bool werteFuerAlleIndizes,
                                 std::vector<int32_t>&& wiederholungsarten,
                                 std::vector<int64_t>&& indexPositionen)
    : regelId(regelId),
      zielMetaDaten(zielMetaDaten),
      werteFuerAlleIndizes(werteFuerAlleIndizes),
      wiederholungsarten(std::move(wiederholungsarten)),
      indexPositionen(std::move(indexPositionen)) {
    const auto gruppen = static_cast<std::size_t>(anzahlGruppen < 0 ? 0 : anzahlGruppen);
    if (anzahlGruppen < 0 || anzahlVarianten < 0 || anzahlTexte(quellTexte) != gruppen ||
        this->wiederholungsarten.size() != gruppen || this->indexPositionen.size() != gruppen) {
        throw fehlerhafteCodeerzeugung(regelText(regelId) +
                                       " hat nicht je Quellgruppe einen Text, eine Wiederholungsart und eine "
                                       "Indexposition");
    }
    for (int v = 0; v < anzahlVarianten; ++v) {
        if (variantenTabellen == nullptr || variantenTabellen[v] == nullptr) {
            throw fehlerhafteCodeerzeugung(regelText(regelId) + " hat keine Tabelle fuer Variante " +
                                           std::to_string(v));
        }
        varianten.emplace_back(variantenTabellen[v], variantenTabellen[v] + gruppen);
    }
    quellReferenzen.resize(gruppen);
    for (std::size_t u = 0; u < gruppen; ++u) {
        lies(quellTexte[u], quellReferenzen[u]);
    }
    lies(zielText, benoetigteZielFelder);
    lies(weitererZielText, weitereBenoetigteZielFelder);
}

void ZuordnungsRegel::lies(const std::string& text, std::vector<const IIdentifier*>& liste) {
    for (IdentifierText& teil : zerlegeIdentifierListe(text)) {
        auto neu = std::make_unique<RtExternalIdentifier>(std::move(teil.name), std::move(teil.indizes), -2);
        liste.push_back(neu.get());
        eigene.push_back(std::move(neu));
    }
}

std::unique_ptr<std::vector<ZuordnungsAuftrag>> ZuordnungsRegel::erzeugeAuftraege(
    const Felder& quellfelder, const Felder& zielfelder, const IZuordnungsQuelle* quelle) const {
    ZuordnungsAuswahl auswahl;
    quelle->ermittleAuswahl(auswahl, regelId, quellfelder, zielfelder);
    if (auswahl.indizesJeVariante.empty()) {
        return nullptr;
    }
    std::vector<std::vector<RtInternalIdentifier>> gruppen;
    for (const auto& referenzen : quellReferenzen) {
        gruppen.emplace_back();
        for (const IIdentifier* id : referenzen) {
            gruppen.back().emplace_back(id->getName(), id->getIndexListe(), id->getArt());
        }
    }
    auto auftraege = std::make_unique<std::vector<ZuordnungsAuftrag>>();
    for (const auto& [variante, indizes] : auswahl.indizesJeVariante) {
        if (variante < 0 || static_cast<std::size_t>(variante) >= varianten.size()) {
            throw fehlerhafteCodeerzeugung(regelText(regelId) + " hat keine Variante " +
                                           std::to_string(variante));
        }
        auftraege->push_back(ZuordnungsAuftrag{quellMetaDaten, zielMetaDaten, gruppen, &varianten[variante],
                                               werteFuerAlleIndizes, wiederholungsarten, indizes,
                                               auswahl.zielIndex, indexPositionen});
    }
    return auftraege;
}

}  // namespace sarvekrules_42_0
