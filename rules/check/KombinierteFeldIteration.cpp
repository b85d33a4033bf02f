/*
 * Couples one outer index walk with a list of operand walks. For each outer combination the outer
 * values are fixed in every operand and a new iterator is made per operand; next() drains these
 * one after the other and then moves the outer walk on. The operand iterators point into the
 * vector of iterations, and the outer iterator into the space, so neither may be relocated or
 * replaced without rebuilding the iterators.
 */
#include "rules/check/KombinierteFeldIteration.h"

#include <string>
#include <utility>

#include "rules/check/CheckState.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

KombinierteFeldIteration::KombinierteFeldIteration(const FeldIndexTemplate& aussen,
                                                   const std::vector<FeldIndexTemplate>& operanden,
                                                   const IterationState& kontext)
    : raum(IndexRaum::ausTemplate(aussen, kontext)) {
    raumIterator = std::make_unique<IndexRaumIterator>(raum.get());
    // The first combination is consumed here, so the outer iterator already stands one ahead of
    // the entries built from it.
    const IterationState erste = raumIterator->next();
    iterationen.reserve(operanden.size());
    for (const FeldIndexTemplate& t : operanden) {
        iterationen.emplace_back(t, kontext);
    }
    // Pointers to the iterations are taken only now, after the vector is complete and no longer
    // grows.
    baueEintraege(erste.getIndexListe());
}

// Iterators hold pointers, so copying them plainly would tie the copy to the other object's space
// and iterations. Each is bound to this object's own copy and keeps its position.
KombinierteFeldIteration::KombinierteFeldIteration(const KombinierteFeldIteration& other)
    : raum(std::make_unique<IndexRaum>(*other.raum)),
      raumIterator(std::make_unique<IndexRaumIterator>(*other.raumIterator, raum.get())),
      iterationen(other.iterationen),
      position(other.position),
      hatWeitere(other.hatWeitere) {
    iteratoren.reserve(other.iteratoren.size());
    for (std::size_t i = 0; i < other.iteratoren.size(); ++i) {
        iteratoren.emplace_back(other.iteratoren[i], &iterationen[i]);
    }
}

KombinierteFeldIteration& KombinierteFeldIteration::operator=(const KombinierteFeldIteration& other) {
    if (this != &other) {
        // The copy is completed before anything is swapped, so an exception leaves this object
        // unchanged. Swapping keeps the heap addresses, and with them the iterators' pointers,
        // valid.
        KombinierteFeldIteration kopie(other);
        std::swap(raum, kopie.raum);
        std::swap(raumIterator, kopie.raumIterator);
        std::swap(iterationen, kopie.iterationen);
        std::swap(iteratoren, kopie.iteratoren);
        std::swap(position, kopie.position);
        std::swap(hatWeitere, kopie.hatWeitere);
    }
    return *this;
}

KombinierteFeldIteration::~KombinierteFeldIteration() = default;

void KombinierteFeldIteration::baueEintraege(const std::vector<int>& werte) {
    iteratoren.clear();
    for (FeldIteration& iteration : iterationen) {
        // Every outer value needs a layer of the same number in the operand.
        if (iteration.getAnzahlEbenen() < werte.size()) {
            throw fehlerhafteCodeerzeugung("Operand " + iteration.getFeldname() +
                                           " hat weniger Ebenen als das aeussere Template");
        }
        // The layers are fixed before the iterator is created, so that it starts on the new
        // values.
        for (std::size_t k = 0; k < werte.size(); ++k) {
            iteration.setzeEbene(k, werte[k]);
        }
        iteratoren.emplace_back(&iteration);
    }
    position = 0;
}

RtInternalIdentifier KombinierteFeldIteration::next() {
    // With operands of 2 and 0 occurrences, two calls return from the first; the third steps past
    // both, moves the outer walk on and starts again at position 0. Without operands the loop runs
    // through the outer walk to the end marker.
    for (;;) {
        if (!hatWeitere) {
            return RtInternalIdentifier(std::string(), {}, -2);
        }
        if (position == iteratoren.size()) {
            weiter();
        } else if (iteratoren[position].hasNext()) {
            return iteratoren[position].next();
        } else {
            ++position;
        }
    }
}

bool KombinierteFeldIteration::weiter() {
    // Replaces all operand iterators, so occurrences not yet fetched for the current outer
    // combination are dropped.
    if (raumIterator->hasNext()) {
        baueEintraege(raumIterator->next().getIndexListe());
        return true;
    }
    hatWeitere = false;
    return false;
}

bool KombinierteFeldIteration::istUnvollstaendig(const CheckState& state, bool streng) const {
    for (const FeldIteration& iteration : iterationen) {
        if (iteration.istUnvollstaendig(state, streng)) {
            return true;
        }
    }
    return false;
}

void KombinierteFeldIteration::begrenzeEbenen(const CheckState& state, const EbenenMaske& maske) {
    for (std::size_t k = 0; k < raum->getAnzahlEbenen(); ++k) {
        if (istEbeneAusgewaehlt(maske, k)) {
            raum->begrenzeEbene(k, state.getMaxIndex(k));
        }
    }
    // Comes after the narrowing because the space keeps the record only if it still has many
    // combinations. The state must then outlive this walk.
    raum->setzeVorhandeneIndizes(&state.getVorhandeneIndizes());
    for (FeldIteration& iteration : iterationen) {
        iteration.begrenzeEbenen(state, maske, raum->getAnzahlEbenen());
        iteration.setzeVorhandeneIndizes(state);
    }
    // The old iterator stands on values from before the narrowing. Taking the first combination
    // throws "NoSuchElement" if the filter admits none within the new bounds.
    raumIterator = std::make_unique<IndexRaumIterator>(raum.get());
    hatWeitere = true;
    baueEintraege(raumIterator->next().getIndexListe());
}

}  // namespace sarvekrules_42_0
