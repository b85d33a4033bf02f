#pragma once

#include <optional>
#include <vector>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/FeldOperanden.h"
#include "rules/functions/RuntimeController.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

class IterationState;

// The occurrence of the first combination of the template's walk in the
// state; none when the walk has no combination.
std::optional<RtInternalIdentifier> aktuellesVorkommen(const FeldIndexTemplate& t,
                                                       const IterationState& zustand);

// The occurrence has a value (istAusgefuellt without streng is WAHR).
bool istGefuellt(RuntimeController& ctx, const RtInternalIdentifier& feld);

// The template carries a filter: a walk of it may leave occurrences out,
// also the one occurrence of a template without open layers.
inline bool istGefiltert(const FeldIndexTemplate& t) {
    return t.getFilter() != nullptr;
}

// A walk of a repeatable template that may have left occurrences out; a
// template without open layers that is not walked gives its occurrence
// whatever its filter says.
inline bool istGefilterterLauf(const FeldIndexTemplate& t) {
    return t.istWiederholbar() && istGefiltert(t);
}

// Every filled occurrence of `felder`, walks limited to the data (without
// the mask) and, with `mitVorhandenen`, to the present index prefixes.
// `besuche(id, t)` returns true to stop; the result says whether one did.
template <typename Besuch>
bool besucheGefuellte(RuntimeController& ctx, const IterationState& kontext,
                      const std::vector<FeldIndexTemplate>& felder, bool mitVorhandenen, Besuch&& besuche) {
    return besucheVorkommen(
        kontext, felder,
        [&](FeldIteration& it) {
            begrenzeAufDaten(ctx, it, false);
            if (mitVorhandenen) {
                it.setzeVorhandeneIndizes(ctx.getCheckState());
            }
        },
        [&](const RtInternalIdentifier& feld, const FeldIndexTemplate& t) {
            return istGefuellt(ctx, feld) && besuche(feld, t);
        });
}

}  // namespace sarvekrules_42_0
