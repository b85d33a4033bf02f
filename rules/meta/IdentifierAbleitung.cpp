#include "rules/meta/IdentifierAbleitung.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/IndexListe.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

namespace {

// How many of the indices the enclosing group occurrence keeps.
std::ptrdiff_t elternIndexAnzahl(const std::vector<int>& indizes) {
    return static_cast<std::ptrdiff_t>(indizes.size() == 1 ? 1 : indizes.size() - 1);
}

}  // namespace

std::optional<RtInternalIdentifier> getElternIdentifier(const RtInternalIdentifier& id,
                                                        const std::string& pfad) {
    const std::vector<int>& indizes = id.getIndexListe();
    const std::string gruppe = parentPath(pfad);
    if (gruppe.empty() || indizes.empty()) {
        return std::nullopt;
    }
    return RtInternalIdentifier(
        gruppe, std::vector<int>(indizes.begin(), indizes.begin() + elternIndexAnzahl(indizes)), id.getArt());
}

bool istElternIdentifier(const RtInternalIdentifier& eltern, const RtInternalIdentifier& id,
                         const std::string& pfad) {
    const std::vector<int>& indizes = id.getIndexListe();
    const std::vector<int>& elternIndizes = eltern.getIndexListe();
    if (indizes.empty() || eltern.getArt() != id.getArt() ||
        static_cast<std::ptrdiff_t>(elternIndizes.size()) != elternIndexAnzahl(indizes) ||
        !std::equal(elternIndizes.begin(), elternIndizes.end(), indizes.begin()) ||
        !eltern.getSemanticIndexSpec().istLeer() || !eltern.getSpalte().empty()) {
        return false;
    }
    const std::string gruppe = parentPath(pfad);
    return !gruppe.empty() && eltern.getName() == gruppe;
}

RtInternalIdentifier identifierAusIterationState(const std::string& name, const IterationState& state,
                                                 const std::string& spalte, const SemanticIndexSpec& spec) {
    const std::vector<int>& werte = state.getIndexListe();
    std::vector<int> indizes;
    subVector(werte, 1, werte.size(), indizes);
    SemanticIndexSpec abgeleitet;
    const int p = positionVon(indizes, -6);
    if (p >= 0) {
        indizes[p] = -4;
        abgeleitet = SemanticIndexSpec(state.getSchluessel());
    }
    return RtInternalIdentifier(name, std::move(indizes), werte.front(), spalte,
                                spec.istLeer() ? abgeleitet : spec);
}

RtInternalIdentifier identifierAusIterationState(const std::string& name, const IterationState& state) {
    return identifierAusIterationState(name, state, std::string(), SemanticIndexSpec());
}

RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(meta.getUniqueName(id.getName()), id.getIndexListe(), id.getArt());
}

}  // namespace sarvekrules_42_0
