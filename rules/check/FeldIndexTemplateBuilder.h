#pragma once

#include <string>
#include <vector>

#include "rules/check/FeldIndexTemplate.h"

namespace sarvekrules_42_0 {

// Builds a FeldIndexTemplate step by step, as generated rule code does.
class FeldIndexTemplateBuilder {
public:
    FeldIndexTemplateBuilder& setFeldname(std::string name);
    FeldIndexTemplateBuilder& setArt(int wert);
    FeldIndexTemplateBuilder& setArt(int start, int end);
    FeldIndexTemplateBuilder& addEbene(int wert);
    FeldIndexTemplateBuilder& addEbene(int start, int end);
    FeldIndexTemplateBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& sit);
    FeldIndexTemplateBuilder& setSemanticIndexWert(const std::string& wert);
    FeldIndexTemplateBuilder& setSemanticIndexFeld(const FeldIndexTemplate& feld);
    FeldIndexTemplateBuilder& setRelativ(bool wert);
    FeldIndexTemplateBuilder& setSpalte(std::string wert);
    FeldIndexTemplateBuilder& setFilter(const KombinationsFilter* wert);
    // Every layer starting at -1 becomes (wert, wert).
    FeldIndexTemplateBuilder& ersetzeOffeneEbenen(int wert);
    // Name, art, layers, column and relativ from t; key and filter stay.
    FeldIndexTemplateBuilder& uebernehme(const FeldIndexTemplate& t);
    FeldIndexTemplate build() const;

private:
    std::string feldname;
    LayerSpec artSpec{0, 0};
    std::vector<LayerSpec> ebenen;
    SemanticIndexTemplate semanticIndexTemplate;
    bool relativ = false;
    std::string spalte;
    const KombinationsFilter* filter = nullptr;
};

}  // namespace sarvekrules_42_0
