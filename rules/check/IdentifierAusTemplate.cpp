/*
 * Converts between templates and concrete identifiers. One direction resolves each fixed layer of
 * a template against the state of a walk, the other wraps each index of an identifier as a layer
 * whose two bounds are equal. Resolving goes layer by layer, then the art, then the key, since the
 * key depends on whether a layer resolved to -4.
 */
#include "rules/check/IdentifierAusTemplate.h"

#include <stdexcept>
#include <vector>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

namespace {

int loeseAuf(const LayerSpec& spec, const IterationState& zustand, std::size_t position,
             const std::string& name) {
    // Only the first bound is read, so callers must have ruled out open layers. Any value other
    // than -6 and -1 stands for itself.
    if (spec.first == -6) {
        return -4;
    }
    if (spec.first != -1) {
        return spec.first;
    }
    if (position >= zustand.getIndexListe().size()) {
        throw fehlerhafteCodeerzeugung("Ebene " + std::to_string(position) + " von " + name +
                                       " ausserhalb des Zustands");
    }
    return zustand.getIndex(position);
}

}  // namespace

RtInternalIdentifier identifierAusTemplate(const FeldIndexTemplate& t, const IterationState& zustand) {
    const std::vector<LayerSpec>& ebenen = t.getEbenen();
    std::vector<int> werte;
    werte.reserve(ebenen.size());
    bool hatSchluesselEbene = false;
    for (std::size_t k = 0; k < ebenen.size(); ++k) {
        if (ebenen[k].first != ebenen[k].second) {
            throw std::invalid_argument(
                "Internal error: the method must not be called for repeatable templates!");
        }
        // Position 0 of the state is the art, hence k + 1. With layers (2, 2) and (-1, -1) and the
        // state {1, 5, 7}, the indices become {2, 7}.
        werte.push_back(loeseAuf(ebenen[k], zustand, k + 1, t.getFeldname()));
        hatSchluesselEbene = hatSchluesselEbene || werte.back() == -4;
    }
    const int art = loeseAuf(t.getArtSpec(), zustand, 0, t.getFeldname());
    const SemanticIndexTemplate* sit = t.getSemanticIndexTemplate();
    SemanticIndexSpec spec = sit == nullptr ? SemanticIndexSpec() : sit->bildeSemanticIndexSpec(zustand);
    // A key specification from the template wins; the state's key only fills in when that is empty
    // and a layer asks for a key.
    if (hatSchluesselEbene && spec.istLeer()) {
        spec = SemanticIndexSpec(zustand.getSchluessel());
    }
    return RtInternalIdentifier(t.getFeldname(), std::move(werte), art, t.getSpalte(), spec);
}

FeldIndexTemplate feldIndexTemplateAusIdentifier(const RtInternalIdentifier& id) {
    std::vector<LayerSpec> ebenen;
    for (int wert : id.getIndexListe()) {
        ebenen.emplace_back(wert, wert);
    }
    // The empty test must come first, as front() on an empty string is undefined.
    const bool relativ = id.getName().empty() || id.getName().front() != '/';
    return FeldIndexTemplate(id.getName(), LayerSpec(id.getArt(), id.getArt()), std::move(ebenen),
                             SemanticIndexTemplate(), relativ, id.getSpalte(), nullptr);
}

}  // namespace sarvekrules_42_0
