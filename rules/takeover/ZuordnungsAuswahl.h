#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace sarvekrules_42_0 {

// The choice generated code makes for one assignment rule: per variant,
// the index values of the repeated source occurrences it applies to, and
// the index that replaces the placeholder -1 of the target occurrences.
class ZuordnungsAuswahl {
public:
    using IndizesJeVariante = std::map<int32_t, std::vector<int32_t>>;

    ZuordnungsAuswahl() = default;
    ZuordnungsAuswahl(IndizesJeVariante&& indizesJeVariante, int32_t zielIndex);

    int32_t zielIndex = 0;
    IndizesJeVariante indizesJeVariante;
};

// Appends `index` to the list of `variante`; the variant -1 adds nothing.
void fuegeIndexHinzu(ZuordnungsAuswahl::IndizesJeVariante& indizes, int index, int variante);

}  // namespace sarvekrules_42_0
