#pragma once

#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class RtInternalIdentifier;
class RuntimeController;

// Rounding to `stellen` decimal places, the flags kept: towards plus
// infinity, or half away from zero. More than 18 places throw.
ZUVRationalNumber aufrunden(RuntimeController& ctx, const ZUVRationalNumber& wert, int stellen);
ZUVRationalNumber runden(RuntimeController& ctx, const ZUVRationalNumber& wert, int stellen);
// The same for the number value of an occurrence.
ZUVRationalNumber aufrunden(RuntimeController& ctx, const RtInternalIdentifier& feld, int stellen);
ZUVRationalNumber runden(RuntimeController& ctx, const RtInternalIdentifier& feld, int stellen);

}  // namespace sarvekrules_42_0
