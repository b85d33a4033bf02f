#pragma once

#include <vector>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/WertZugriff.h"
#include "rules/meta/IterationState.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

// How the rule functions visit the occurrences of their field operands.
// A visit returns true to stop the walk; the helpers return whether one did.

// Every occurrence of the walk, in its order.
template <typename Besuch>
bool besucheVorkommen(FeldIteration& it, Besuch&& besuche) {
    FeldIterationIterator iterator = it.createIterator();
    while (iterator.hasNext()) {
        if (besuche(iterator.next())) {
            return true;
        }
    }
    return false;
}

// The templates in list order, until a test gives true: `einzeln(id, t)`
// for a template without open layers and its one occurrence, `lauf(it, t)`
// for the walk of a repeatable one.
template <typename Einzeln, typename Lauf>
bool pruefeJeTemplate(const IterationState& kontext, const std::vector<FeldIndexTemplate>& felder,
                      Einzeln&& einzeln, Lauf&& lauf) {
    for (const FeldIndexTemplate& t : felder) {
        if (!t.istWiederholbar()) {
            if (einzeln(erzeugeIdentifier(kontext, t), t)) {
                return true;
            }
            continue;
        }
        FeldIteration it(t, kontext);
        if (lauf(it, t)) {
            return true;
        }
    }
    return false;
}

// Every occurrence of the templates, a walk after `vorbereiten(it)` (which
// may limit it). Each visit also gets the template it came from.
template <typename Vorbereiten, typename Besuch>
bool besucheVorkommen(const IterationState& kontext, const std::vector<FeldIndexTemplate>& felder,
                      Vorbereiten&& vorbereiten, Besuch&& besuche) {
    return pruefeJeTemplate(kontext, felder, besuche, [&](FeldIteration& it, const FeldIndexTemplate& t) {
        vorbereiten(it);
        return besucheVorkommen(it, [&](const RtInternalIdentifier& id) { return besuche(id, t); });
    });
}

// As above, every combination of a repeatable template walked in full.
template <typename Besuch>
bool besucheVorkommen(const IterationState& kontext, const std::vector<FeldIndexTemplate>& felder,
                      Besuch&& besuche) {
    return besucheVorkommen(
        kontext, felder, [](FeldIteration&) {}, besuche);
}

}  // namespace sarvekrules_42_0
