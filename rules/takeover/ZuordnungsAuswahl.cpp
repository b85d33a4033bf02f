#include "rules/takeover/ZuordnungsAuswahl.h"

#include <utility>

namespace sarvekrules_42_0 {

ZuordnungsAuswahl::ZuordnungsAuswahl(IndizesJeVariante&& indizesJeVariante, int32_t zielIndex)
    : zielIndex(zielIndex), indizesJeVariante(std::move(indizesJeVariante)) {}

void fuegeIndexHinzu(ZuordnungsAuswahl::IndizesJeVariante& indizes, int index, int variante) {
    if (variante != -1) {
        indizes[variante].push_back(index);
    }
}

}  // namespace sarvekrules_42_0
