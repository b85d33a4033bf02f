/*
 * Walks the occurrences of one field. A template or an identifier, together with a context,
 * becomes an index space; its bounds can be narrowed from the check state, and each combination of
 * the space is turned into an identifier. The iteration keeps its own copy of the context, because
 * the key is worked out from it for each identifier. Iterators point to the iteration and its
 * space, so it must outlive them and must not be swapped or assigned to while they are in use.
 */
#include "rules/check/FeldIteration.h"

#include <utility>
#include <vector>

#include "rules/check/CheckState.h"
#include "rules/check/Vorhandensein.h"
#include "rules/meta/IdentifierAbleitung.h"

namespace sarvekrules_42_0 {

namespace {

const IterationState& leererKontext() {
    static const IterationState leer({}, std::string());
    return leer;
}

// The indices come from the current combination, but the key comes from the fixed context, so a
// key taken from another field does not follow the walk's own indices.
RtInternalIdentifier identifierFuer(const FeldIteration& iteration, const IterationState& zustand) {
    return identifierAusIterationState(
        iteration.getFeldname(), zustand, iteration.getSpalte(),
        iteration.getSemanticIndexTemplate().bildeSemanticIndexSpec(iteration.getKontext()));
}

}  // namespace

// A default-constructed template has no key source; it becomes one of typ 0, so later code needs
// no null check.
FeldIteration::FeldIteration(const FeldIndexTemplate& t, const IterationState& kontext)
    : feldname(t.getFeldname()),
      raum(IndexRaum::ausTemplate(t, kontext)),
      usbEbene(t.istRelativ()),
      semanticIndexTemplate(t.getSemanticIndexTemplate() == nullptr ? SemanticIndexTemplate()
                                                                    : *t.getSemanticIndexTemplate()),
      spalte(t.getSpalte()),
      kontext(kontext) {}

FeldIteration::FeldIteration(const FeldIndexTemplate& t) : FeldIteration(t, leererKontext()) {}

FeldIteration::FeldIteration(const RtInternalIdentifier& id, const IterationState& kontext)
    : feldname(id.getName()),
      raum(IndexRaum::ausIdentifier(id, kontext)),
      usbEbene(!id.istAbsolut()),
      semanticIndexTemplate(SemanticIndexTemplate::ausSemanticIndexSpec(id.getSemanticIndexSpec())),
      spalte(id.getSpalte()),
      kontext(kontext) {}

// The space is cloned, so narrowing the copy leaves the bounds of the original alone.
FeldIteration::FeldIteration(const FeldIteration& other)
    : feldname(other.feldname),
      raum(std::make_unique<IndexRaum>(*other.raum)),
      usbEbene(other.usbEbene),
      semanticIndexTemplate(other.semanticIndexTemplate),
      spalte(other.spalte),
      kontext(other.kontext) {}

// Afterwards other has no space: it may be destroyed or assigned to, but not asked for bounds or
// combinations.
FeldIteration::FeldIteration(FeldIteration&& other) noexcept
    : usbEbene(false), kontext(std::vector<int>(), std::string()) {
    swap(other);
}

// The argument is copied or moved before the call, so this one operator serves both cases and a
// failed copy changes nothing here.
FeldIteration& FeldIteration::operator=(FeldIteration other) noexcept {
    swap(other);
    return *this;
}

void FeldIteration::swap(FeldIteration& other) noexcept {
    std::swap(feldname, other.feldname);
    std::swap(raum, other.raum);
    std::swap(usbEbene, other.usbEbene);
    semanticIndexTemplate.swap(other.semanticIndexTemplate);
    std::swap(spalte, other.spalte);
    kontext.swap(other.kontext);
}

bool FeldIteration::istMehrfach() const {
    return raum->getErsteObereGrenze() > raum->getErsteUntereGrenze();
}

// An index past the last layer counts as closed. Bounds (1, 4) are open, (2, 2) are not.
bool FeldIteration::istEbeneOffen(std::size_t k) const {
    return k < raum->getAnzahlEbenen() && raum->getObereGrenzen()[k] > raum->getUntereGrenzen()[k];
}

FeldIterationIterator FeldIteration::createIterator() {
    return FeldIterationIterator(this);
}

// Uses a fresh iterator, so a walk already in progress does not advance.
RtInternalIdentifier FeldIteration::getAktuellenIdentifier() const {
    IndexRaumIterator iterator(raum.get());
    return identifierFuer(*this, iterator.next());
}

void FeldIteration::setzeVorhandeneIndizes(const CheckState& state) {
    raum->setzeVorhandeneIndizes(&state.getVorhandeneIndizes());
}

bool FeldIteration::begrenzeErsteEbene(const CheckState& state) {
    return raum->begrenzeEbene(0, state.getMaxIndex(0));
}

// The usb layer is the last one, so the space must have at least one layer: the count is unsigned
// and 0 - 1 would wrap.
bool FeldIteration::begrenzeUsbEbene(const CheckState& state) {
    return raum->begrenzeEbene(raum->getAnzahlEbenen() - 1, state.getMaxUsb());
}

// The usb layer takes its limit from getMaxUsb, so the loop stops before it: with three layers and
// a usb layer, it covers at most layers 0 and 1. ab holds back only the loop, not the usb layer.
// The result tells whether any limit changed something.
bool FeldIteration::begrenzeEbenen(const CheckState& state, const EbenenMaske& maske, std::size_t ab) {
    bool geaendert = false;
    if (usbEbene && istLetzteEbeneAusgewaehlt(maske)) {
        geaendert = begrenzeUsbEbene(state);
    }
    const std::size_t m = raum->getAnzahlEbenen() - (usbEbene ? 1 : 0);
    for (std::size_t k = ab; k < m; ++k) {
        if (istEbeneAusgewaehlt(maske, k)) {
            // The call stands left of || so that it runs for each selected layer; the other way
            // round, the first change would keep the later layers from being limited.
            geaendert = raum->begrenzeEbene(k, state.getMaxIndex(k)) || geaendert;
        }
    }
    return geaendert;
}

void FeldIteration::setzeEbene(std::size_t k, int v) {
    raum->setzeUntereGrenze(k, v);
    raum->setzeObereGrenze(k, v);
}

// Checks the field itself first, then the field that supplies its key, in the same context. With a
// literal key or none, the nested template is default-constructed, and istNamensArtOffen ends the
// check.
bool FeldIteration::istUnvollstaendig(const CheckState& state, bool streng) const {
    if (pruefeUnvollstaendig(*this, state, feldname, streng)) {
        return true;
    }
    const FeldIndexTemplate& feld = semanticIndexTemplate.getFeldIndexTemplate();
    if (feld.istNamensArtOffen()) {
        return false;
    }
    return pruefeUnvollstaendig(FeldIteration(feld, kontext), state, feld.getFeldname(), streng);
}

FeldIterationIterator::FeldIterationIterator(const FeldIteration* iteration)
    : iteration(iteration), raumIterator(&iteration->getRaum()) {}

// The position is taken over but tied to the space of the given iteration, so the new iterator
// does not depend on the space that stand walks.
FeldIterationIterator::FeldIterationIterator(const FeldIterationIterator& stand,
                                             const FeldIteration* iteration)
    : iteration(iteration), raumIterator(stand.raumIterator, &iteration->getRaum()) {}

RtInternalIdentifier FeldIterationIterator::next() {
    return identifierFuer(*iteration, raumIterator.next());
}

namespace {

// A layer counts only if its lower bound and the stored value are both positive, so zeros and
// negative codes rule nothing out. With bounds (2, 4), the value 5 lies outside, but 0 does not.
bool liegtAusserhalb(const std::vector<int>& werte, const IndexRaum& raum) {
    const std::vector<int>& untere = raum.getUntereGrenzen();
    const std::vector<int>& obere = raum.getObereGrenzen();
    for (std::size_t k = 0; k < werte.size() && k < untere.size(); ++k) {
        if (untere[k] > 0 && werte[k] > 0 && (werte[k] < untere[k] || werte[k] > obere[k])) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool pruefeUnvollstaendig(const FeldIteration& iteration, const CheckState& state, const std::string& name,
                          bool streng) {
    const CheckState::Register& reg = state.getVorkommensRegister();
    auto eintrag = reg.find(name);
    if (eintrag == reg.end()) {
        return true;
    }
    const IndexRaum& raum = iteration.getRaum();
    for (const RtInternalIdentifier& vorkommen : eintrag->second) {
        const std::vector<int> werte = vorkommen.getArtUndIndizes();
        // An occurrence outside the bounds is not meant by this walk and must not make it
        // incomplete.
        if (liegtAusserhalb(werte, raum)) {
            continue;
        }
        for (std::size_t k = 0; k < werte.size() && k < raum.getAnzahlEbenen(); ++k) {
            // One non-zero value in an open layer is enough: a stored index 2 under bounds (1, 3)
            // gives true, while under (2, 2) the layer is closed and the check goes on.
            if (iteration.istEbeneOffen(k) && werte[k] != 0) {
                return true;
            }
        }
    }
    // No stored occurrence lies in an open layer, so the first combination alone decides. An empty
    // space makes getAktuellenIdentifier throw here.
    return !pruefeVorhanden(iteration.getAktuellenIdentifier(), state, streng);
}

}  // namespace sarvekrules_42_0
