#include "rules/check/Vorhandensein.h"

#include <algorithm>
#include <vector>

#include "rules/meta/IdentifierMuster.h"

namespace sarvekrules_42_0 {

bool istVorhanden(const RtInternalIdentifier& id, const CheckState& state, bool streng) {
    if (state.istAusgeschlossen(id, streng)) {
        return false;
    }
    if (!state.hatVorkommensRegister()) {
        return true;
    }
    const bool gefunden = findeImRegister(state.getVorkommensRegister(), id);
    if (streng && gefunden && id.istAbsolut()) {
        return findeImRegister(state.getAbsolutesVorkommensRegister(), id);
    }
    return gefunden;
}

bool findeImRegister(const CheckState::Register& reg, const RtInternalIdentifier& id) {
    auto eintrag = reg.find(id.getName());
    if (eintrag == reg.end()) {
        return false;
    }
    const std::set<RtInternalIdentifier>& menge = eintrag->second;
    if (menge.count(id) != 0) {
        return true;
    }
    return std::any_of(menge.begin(), menge.end(),
                       [&id](const RtInternalIdentifier& muster) { return passtZu(muster, id); });
}

bool findeImRegisterOderOffen(const CheckState::Register* reg, const RtInternalIdentifier& id) {
    return reg == nullptr || findeImRegister(*reg, id);
}

bool istSchluesselOhneVorkommen(const RtInternalIdentifier& id, const CheckState& state) {
    if (state.istSchluesselVorkommen(id)) {
        return true;
    }
    if (!state.hatVorkommensRegister()) {
        return false;
    }
    std::vector<int> indizes = id.getIndexListe();
    if (indizes.size() >= 2) {
        indizes[indizes.size() - 2] = 0;
    }
    return !findeImRegister(state.getVorkommensRegister(), RtInternalIdentifier(id.getName(), indizes, -2));
}

bool hatUnaufgeloestenSchluessel(const RtInternalIdentifier& id) {
    const std::vector<int>& indizes = id.getIndexListe();
    return std::find(indizes.begin(), indizes.end(), -5) != indizes.end();
}

bool pruefeVorhanden(const RtInternalIdentifier& id, const CheckState& state, bool streng) {
    const SemanticIndexSpec& spec = id.getSemanticIndexSpec();
    if (spec.istLeer()) {
        return istVorhanden(id, state, streng);
    }
    if (spec.istReferenz() && !istVorhanden(*spec.getIdentifier(), state, streng)) {
        return false;
    }
    const RtInternalIdentifier b = state.loeseSemantischenIndexAuf(state.getSchluesselfeldVorkommen(id));
    if (!istVorhanden(b, state, streng)) {
        return false;
    }
    const RtInternalIdentifier c = state.loeseSemantischenIndexAuf(id);
    if (hatUnaufgeloestenSchluessel(c) && istSchluesselOhneVorkommen(b, state)) {
        return false;
    }
    return istVorhanden(c, state, streng);
}

}  // namespace sarvekrules_42_0
