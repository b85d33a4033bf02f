#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// One combination of an index walk: position 0 the art, position k + 1 the
// index of layer k, and the current key of a layer that walks key values.
class IterationState {
public:
    IterationState(std::vector<int> indexListe, std::string schluessel);
    virtual ~IterationState() = default;
    IterationState(const IterationState& other) = default;
    IterationState(IterationState&& other) noexcept = default;
    IterationState& operator=(const IterationState& other) = default;
    IterationState& operator=(IterationState&& other) noexcept = default;

    // A position past the list throws std::out_of_range.
    int getIndex(std::size_t i) const;
    const std::vector<int>& getIndexListe() const { return indexListe; }
    const std::string& getSchluessel() const { return schluessel; }
    // An empty list throws std::out_of_range.
    int getLetzterIndex() const;
    // No values and no key.
    bool istLeer() const { return indexListe.empty() && schluessel.empty(); }
    void swap(IterationState& other) noexcept;

private:
    std::vector<int> indexListe;
    std::string schluessel;
};

}  // namespace sarvekrules_42_0
