#pragma once

#include <cstddef>

#include "rules/base/ValidationLogger.h"

namespace sarvekrules_42_0 {

class CheckState;
class RuntimeController;

// False, after the context was told why, when the block does not give all
// USB index fields correctly: no rule over them can be evaluated.
bool pruefeUsbIndexFelder(RuntimeController& ctx);

// What generated code reads of the context.
ValidationLogger* getLogger(RuntimeController& ctx);
CheckState* getCheckState(RuntimeController& ctx);
// The highest art met.
int getMaxIndexErsteEbene(RuntimeController& ctx);
int getMaxUsb(RuntimeController& ctx);
// The highest index met on repetition level i.
int getMaxIndexWeitereEbene(RuntimeController& ctx, std::size_t i);
ValidationLogger::Zeitpunkt startZeitmessung(RuntimeController& ctx);

}  // namespace sarvekrules_42_0
