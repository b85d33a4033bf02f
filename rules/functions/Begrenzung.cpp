#include "rules/functions/Begrenzung.h"

#include <algorithm>
#include <cstddef>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/RuntimeController.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

bool begrenzeAufDaten(RuntimeController& ctx, FeldIteration& it, bool mitMaske) {
    const CheckState& state = ctx.getCheckState();
    if (mitMaske) {
        return it.begrenzeEbenen(state, ctx.getEbenenMaske(), 0);
    }
    const std::size_t n = it.getAnzahlEbenen() - (it.hatUsbEbene() ? 1 : 0);
    bool geaendert = begrenzeErsteEbeneAufGruppe(ctx, it);
    for (std::size_t k = 1; k < n; ++k) {
        geaendert = it.begrenzeEbene(k, state.getMaxIndex(k)) || geaendert;
    }
    if (it.hatUsbEbene()) {
        geaendert = it.begrenzeUsbEbene(state) || geaendert;
    }
    return geaendert;
}

bool begrenzeErsteEbeneAufGruppe(RuntimeController& ctx, FeldIteration& it) {
    const std::string& pfad = ctx.getMetaDaten().getPfadName(it.getFeldname());
    return it.begrenzeEbene(0, ctx.getCheckState().getMaxIndexUeberFelder({firstPathSegment(pfad)}));
}

bool istMarkiert(RuntimeController& ctx, const FeldIteration& it) {
    const auto& letzte = ctx.getCheckState().getLetzteIndizes();
    const auto eintrag = letzte.find(it.getFeldname());
    return eintrag != letzte.end() && eintrag->second.markiert;
}

void initEbenenMaske(RuntimeController& ctx, std::vector<bool>& maske) {
    const IMetaDataValidierung& meta = ctx.getMetaDaten();
    std::size_t m = 2;
    for (const RtInternalIdentifier& id : ctx.getCheckState().getMaskenFelder()) {
        const std::size_t k = id.getIndexListe().size() + (meta.hatMetaFeldEindeutig(id.getName()) ? 0 : 1);
        m = std::max(m, k);
    }
    maske.assign(m + 1, true);
}

}  // namespace sarvekrules_42_0
