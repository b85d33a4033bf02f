#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules/meta/IterationState.h"

namespace sarvekrules_42_0 {

class IndexRaum;

// Walks the combinations of a space in odometer order (the last layer
// fastest), the key layer over key values, skipping subtrees that the
// record of present prefixes lacks, and keeping only what the filter
// admits. The space must outlive the iterator.
class IndexRaumIterator {
public:
    // A space without layers is faulty generated code.
    explicit IndexRaumIterator(const IndexRaum* raum);
    // Goes on from where `stand` is, over `raum`, a copy of its space.
    IndexRaumIterator(const IndexRaumIterator& stand, const IndexRaum* raum);

    bool hasNext() const { return hatNaechstes; }
    // Throws std::runtime_error "NoSuchElement" when exhausted.
    IterationState next();

private:
    bool weiter(std::size_t ebene, bool erstes);
    bool weiterNumerisch(std::size_t ebene, bool erstes);
    bool weiterSchluessel(std::size_t ebene, bool erstes);
    bool istPraefixVorhanden(std::size_t ebene);

    const IndexRaum* raum;
    bool hatNaechstes = false;
    std::vector<std::string> schluesselWerte;
    std::vector<int> aktuell;
    std::string aktuellerSchluessel;
    // The current key's place in schluesselWerte, -1 before the first.
    long schluesselPosition = -1;
    std::vector<int> praefix;
};

}  // namespace sarvekrules_42_0
