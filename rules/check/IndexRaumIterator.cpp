/*
 * Enumerates the combinations of an index space by recursion over its layers, always one step
 * ahead: the constructor already searches the first combination, and next() returns the stored one
 * and searches the following. Each layer tries its values in turn and descends afresh into the
 * next layer; behind the last layer the filter decides. The current values and key are shared by
 * all recursion levels.
 */
#include "rules/check/IndexRaumIterator.h"

#include <cstdint>
#include <stdexcept>

#include "rules/check/CheckState.h"
#include "rules/check/IndexRaum.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/VorhandeneIndizes.h"

namespace sarvekrules_42_0 {

IndexRaumIterator::IndexRaumIterator(const IndexRaum* raum) : raum(raum), aktuell(raum->getUntereGrenzen()) {
    if (aktuell.empty()) {
        throw fehlerhafteCodeerzeugung("Indexraum ohne Ebenen");
    }
    hatNaechstes = weiter(0, true);
}

IndexRaumIterator::IndexRaumIterator(const IndexRaumIterator& stand, const IndexRaum* raum)
    : IndexRaumIterator(stand) {
    // The copied position only makes sense for a space with the same layers; without the new
    // pointer the copy would go on reading the old space.
    this->raum = raum;
}

IterationState IndexRaumIterator::next() {
    if (!hatNaechstes) {
        throw std::runtime_error("NoSuchElement");
    }
    // Taken before the search goes on, since that overwrites the current values and key.
    IterationState zustand(aktuell, aktuellerSchluessel);
    hatNaechstes = weiter(0, false);
    return zustand;
}

bool IndexRaumIterator::weiter(std::size_t ebene, bool erstes) {
    const std::size_t n = aktuell.size();
    if (ebene < n) {
        // Deeper layers advance first, and this one moves only when they are exhausted. Two layers
        // (1, 2) give 1 1, 1 2, 2 1, 2 2.
        if (!erstes && ebene + 1 < n && weiter(ebene + 1, false)) {
            return true;
        }
        if (static_cast<int>(ebene) == raum->getSchluesselEbene()) {
            return weiterSchluessel(ebene, erstes);
        }
        return weiterNumerisch(ebene, erstes);
    }
    const KombinationsFilter* filter = raum->getFilter();
    // A refusal returns false, which makes the layer above try its next value.
    return filter == nullptr || (*filter)(IterationState(aktuell, aktuellerSchluessel));
}

bool IndexRaumIterator::weiterNumerisch(std::size_t ebene, bool erstes) {
    // In 64 bits, so that a layer ending at INT_MAX ends.
    const int64_t obere = raum->getObereGrenzen()[ebene];
    for (int64_t v = erstes ? raum->getUntereGrenzen()[ebene] : int64_t{aktuell[ebene]} + 1; v <= obere;
         ++v) {
        aktuell[ebene] = static_cast<int>(v);
        // The record is asked only while this layer advances, not on a fresh entry from its lower
        // bound. A missing prefix skips everything below the value.
        if (!erstes && !istPraefixVorhanden(ebene)) {
            continue;
        }
        if (weiter(ebene + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IndexRaumIterator::istPraefixVorhanden(std::size_t ebene) {
    const VorhandeneIndizes* vorhandene = raum->getVorhandeneIndizes();
    if (vorhandene == nullptr) {
        return true;
    }
    praefix.assign(aktuell.begin(), aktuell.begin() + static_cast<std::ptrdiff_t>(ebene) + 1);
    int suchEbene = raum->getSuchEbene();
    const int schluesselEbene = raum->getSchluesselEbene();
    // With a key layer, the search level is the layer before it, whatever the space was given.
    // Only the copied prefix gets -4; the current values stay untouched.
    if (schluesselEbene >= 0) {
        suchEbene = schluesselEbene - 1;
        if (static_cast<std::size_t>(schluesselEbene) < praefix.size()) {
            praefix[static_cast<std::size_t>(schluesselEbene)] = -4;
        }
    }
    return vorhandene->enthaelt(praefix, suchEbene);
}

bool IndexRaumIterator::weiterSchluessel(std::size_t ebene, bool erstes) {
    if (erstes) {
        // Rebuilt on each fresh entry, because the lookup depends on the current outer values. A
        // key of the space itself is the sole value; with neither key nor source the list stays
        // empty and the layer yields nothing.
        schluesselWerte.clear();
        if (!raum->getSchluessel().empty()) {
            schluesselWerte.push_back(raum->getSchluessel());
        } else if (raum->getSchluesselQuelle() != nullptr && !raum->getSchluesselGruppen().empty()) {
            schluesselWerte =
                raum->getSchluesselQuelle()->getSchluesselWerte(raum->getSchluesselGruppen(), aktuell);
        }
        aktuellerSchluessel.clear();
        schluesselPosition = -1;
    } else if (schluesselPosition >= static_cast<long>(schluesselWerte.size())) {
        throw std::runtime_error("Current value not in iteration interval?!?");
    }
    for (long j = schluesselPosition + 1; j < static_cast<long>(schluesselWerte.size()); ++j) {
        schluesselPosition = j;
        aktuellerSchluessel = schluesselWerte[static_cast<std::size_t>(j)];
        if (weiter(ebene + 1, true)) {
            return true;
        }
    }
    return false;
}

}  // namespace sarvekrules_42_0
