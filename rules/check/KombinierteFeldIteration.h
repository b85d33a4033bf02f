#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "rules/check/FeldIteration.h"

namespace sarvekrules_42_0 {

// Walks several fields in step under a common outer template: for each
// outer combination, all occurrences of the first operand, then of the
// second, and so on. The outer layers must be a prefix of every operand's.
class KombinierteFeldIteration {
public:
    // An empty outer space throws "NoSuchElement".
    KombinierteFeldIteration(const FeldIndexTemplate& aussen, const std::vector<FeldIndexTemplate>& operanden,
                             const IterationState& kontext);
    KombinierteFeldIteration(const KombinierteFeldIteration& other);
    KombinierteFeldIteration& operator=(const KombinierteFeldIteration& other);
    ~KombinierteFeldIteration();

    // At the end an identifier with art -2, no indices and no name.
    RtInternalIdentifier next();
    bool weiter();
    int getAnzahlKombinationen() const { return raum->getAnzahlKombinationen(); }
    bool istUnvollstaendig(const CheckState& state, bool streng) const;
    // Narrows the outer and operand layers and restarts the walk.
    void begrenzeEbenen(const CheckState& state, const EbenenMaske& maske);

private:
    void baueEintraege(const std::vector<int>& werte);
    void starte();

    std::unique_ptr<IndexRaum> raum;
    std::unique_ptr<IndexRaumIterator> raumIterator;
    std::vector<FeldIteration> iterationen;
    std::vector<FeldIterationIterator> iteratoren;
    std::size_t position = 0;
    bool hatWeitere = true;
};

}  // namespace sarvekrules_42_0
