#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "rules/check/EbenenMaske.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/IndexRaum.h"
#include "rules/check/IndexRaumIterator.h"
#include "rules/meta/IterationState.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

class CheckState;
class FeldIterationIterator;

// The occurrences of one field that a template or identifier admits in a
// context. Owns its space; its iterators point into it.
class FeldIteration {
public:
    FeldIteration(const FeldIndexTemplate& t, const IterationState& kontext);
    explicit FeldIteration(const FeldIndexTemplate& t);
    FeldIteration(const RtInternalIdentifier& id, const IterationState& kontext);
    FeldIteration(const FeldIteration& other);
    FeldIteration(FeldIteration&& other) noexcept;
    FeldIteration& operator=(FeldIteration other) noexcept;

    const std::string& getFeldname() const { return feldname; }
    int getAnzahlKombinationen() const { return raum->getAnzahlKombinationen(); }
    std::size_t getAnzahlEbenen() const { return raum->getAnzahlEbenen(); }
    bool hatUsbEbene() const { return usbEbene; }
    bool istMehrfach() const;
    bool istEbeneOffen(std::size_t k) const;
    FeldIterationIterator createIterator();
    // The first occurrence; "NoSuchElement" when the space has none.
    RtInternalIdentifier getAktuellenIdentifier() const;
    void setzeVorhandeneIndizes(const CheckState& state);
    bool begrenzeEbene(std::size_t k, int max) { return raum->begrenzeEbene(k, max); }
    bool begrenzeErsteEbene(const CheckState& state);
    bool begrenzeUsbEbene(const CheckState& state);
    bool begrenzeEbenen(const CheckState& state, const EbenenMaske& maske, std::size_t ab);
    void setzeEbene(std::size_t k, int v);
    bool istUnvollstaendig(const CheckState& state, bool streng) const;
    void swap(FeldIteration& other) noexcept;

    const IndexRaum& getRaum() const { return *raum; }
    const SemanticIndexTemplate& getSemanticIndexTemplate() const { return semanticIndexTemplate; }
    const std::string& getSpalte() const { return spalte; }
    const IterationState& getKontext() const { return kontext; }

private:
    std::string feldname;
    std::unique_ptr<IndexRaum> raum;
    bool usbEbene;
    SemanticIndexTemplate semanticIndexTemplate;
    std::string spalte;
    IterationState kontext;
};

// Turns each combination of a FeldIteration's space into an occurrence.
class FeldIterationIterator {
public:
    explicit FeldIterationIterator(const FeldIteration* iteration);
    // Goes on from where `stand` is, over `iteration`, a copy of its own.
    FeldIterationIterator(const FeldIterationIterator& stand, const FeldIteration* iteration);

    bool hasNext() const { return raumIterator.hasNext(); }
    RtInternalIdentifier next();

private:
    const FeldIteration* iteration;
    IndexRaumIterator raumIterator;
};

// Whether the walk misses occurrences that the state's presence register
// holds under `name`, or its first occurrence is absent.
bool pruefeUnvollstaendig(const FeldIteration& iteration, const CheckState& state, const std::string& name,
                          bool streng);

}  // namespace sarvekrules_42_0
