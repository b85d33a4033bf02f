/*
 * Finds the occurrence a template currently stands for and tells whether an occurrence is filled.
 */
#include "rules/functions/Vorkommen.h"

#include "rules/functions/WertZugriff.h"

namespace sarvekrules_42_0 {

std::optional<RtInternalIdentifier> aktuellesVorkommen(const FeldIndexTemplate& t,
                                                       const IterationState& zustand) {
    if (!t.istWiederholbar()) {
        return erzeugeIdentifier(zustand, t);
    }
    const FeldIteration it(t, zustand);
    // A repeatable template can have an empty walk, so the count is asked before the current
    // identifier is taken.
    if (it.getAnzahlKombinationen() == 0) {
        return std::nullopt;
    }
    return it.getAktuellenIdentifier();
}

bool istGefuellt(RuntimeController& ctx, const RtInternalIdentifier& feld) {
    return istAusgefuellt(ctx, feld, false) == WAHR;
}

}  // namespace sarvekrules_42_0
