#pragma once

#include <cstdint>
#include <string>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

// One finding as ErgebnisFacade keeps it.
struct PruefErgebnis {
    std::string fehlerKey;
    // 1 for a rule result, 0 for a formal one.
    int32_t regelErgebnis;
    std::string kategorie;
    std::string text;
    RtInternalIdentifier feld;
    uint32_t art;
};

}  // namespace sarvekrules_42_0
