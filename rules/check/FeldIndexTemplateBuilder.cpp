/*
 * Collects the parts of a template through chained setters and copies them into a
 * FeldIndexTemplate in build. The builder keeps its parts afterwards, so one builder can yield
 * several templates that differ by a few calls. Layers are positional: the order of the addEbene
 * calls is the order of the layers.
 */
#include "rules/check/FeldIndexTemplateBuilder.h"

#include <utility>

namespace sarvekrules_42_0 {

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setFeldname(std::string name) {
    feldname = std::move(name);
    return *this;
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setArt(int wert) {
    return setArt(wert, wert);
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setArt(int start, int end) {
    artSpec = LayerSpec(start, end);
    return *this;
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::addEbene(int wert) {
    return addEbene(wert, wert);
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::addEbene(int start, int end) {
    ebenen.emplace_back(start, end);
    return *this;
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setSemanticIndexTemplate(
    const SemanticIndexTemplate& sit) {
    semanticIndexTemplate = sit;
    return *this;
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setSemanticIndexWert(const std::string& wert) {
    return setSemanticIndexTemplate(SemanticIndexTemplate(wert));
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setSemanticIndexFeld(const FeldIndexTemplate& feld) {
    return setSemanticIndexTemplate(SemanticIndexTemplate(feld));
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setRelativ(bool wert) {
    relativ = wert;
    return *this;
}

FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setSpalte(std::string wert) {
    spalte = std::move(wert);
    return *this;
}

// Only the pointer is passed on, so the filter must outlive every template built with it.
FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::setFilter(const KombinationsFilter* wert) {
    filter = wert;
    return *this;
}

// The start alone decides: with wert 3, (-1, -1) becomes (3, 3) and (1, 5) stays. Layers added
// later and the art are not touched.
FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::ersetzeOffeneEbenen(int wert) {
    for (LayerSpec& ebene : ebenen) {
        if (ebene.first == -1) {
            ebene = LayerSpec(wert, wert);
        }
    }
    return *this;
}

// Replaces the layers collected so far instead of appending to them. A default-constructed t
// counts as not relative, so build then gives namensArt 2 rather than 0.
FeldIndexTemplateBuilder& FeldIndexTemplateBuilder::uebernehme(const FeldIndexTemplate& t) {
    feldname = t.getFeldname();
    artSpec = t.getArtSpec();
    ebenen = t.getEbenen();
    spalte = t.getSpalte();
    relativ = t.istRelativ();
    return *this;
}

FeldIndexTemplate FeldIndexTemplateBuilder::build() const {
    return FeldIndexTemplate(feldname, artSpec, ebenen, semanticIndexTemplate, relativ, spalte, filter);
}

}  // namespace sarvekrules_42_0
