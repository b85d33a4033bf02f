/*
 * Keeps the index list and key of one walk combination and checks each access to a single value
 * before reading it.
 */
#include "rules/meta/IterationState.h"

#include <stdexcept>
#include <utility>

namespace sarvekrules_42_0 {

// Inside the initialisers the names mean the parameters, which hide the members and are moved
// from.
IterationState::IterationState(std::vector<int> indexListe, std::string schluessel)
    : indexListe(std::move(indexListe)), schluessel(std::move(schluessel)) {}

int IterationState::getIndex(std::size_t i) const {
    if (i >= indexListe.size()) {
        throw std::out_of_range("Der Iterationszustand hat keinen Wert an Position " + std::to_string(i) +
                                ".");
    }
    return indexListe[i];
}

int IterationState::getLetzterIndex() const {
    if (indexListe.empty()) {
        throw std::out_of_range("Der Iterationszustand hat keine Werte.");
    }
    return indexListe.back();
}

// Exchanges the contents without copying any element.
void IterationState::swap(IterationState& other) noexcept {
    indexListe.swap(other.indexListe);
    schluessel.swap(other.schluessel);
}

}  // namespace sarvekrules_42_0
