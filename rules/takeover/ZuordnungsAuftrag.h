#pragma once

#include <cstdint>
#include <vector>

#include "rules/meta/RtInternalIdentifier.h"
#include "rules/takeover/ZielVorschrift.h"

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;

// One chosen variant of an assignment rule, to be resolved. `vorschriften`
// points into the rule, which outlives it.
struct ZuordnungsAuftrag {
    const IMetaDatenartVZApp* quellMetaDaten = nullptr;
    const IMetaDatenartVZApp* zielMetaDaten = nullptr;
    // The rule's source reference groups, as templates.
    std::vector<std::vector<RtInternalIdentifier>> referenzGruppen;
    const std::vector<ZielVorschrift>* vorschriften = nullptr;
    bool werteFuerAlleIndizes = false;
    std::vector<int32_t> wiederholungsarten;
    // The index values of the repeated source occurrences.
    std::vector<int32_t> indizes;
    int32_t zielIndex = 0;
    std::vector<int64_t> indexPositionen;
};

}  // namespace sarvekrules_42_0
