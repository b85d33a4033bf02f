#pragma once

#include "rules/values/ZUVDate.h"

namespace sarvekrules_42_0 {

class RuntimeController;

// The reference dates of a rule run, without flags.

// The run's time point.
ZUVDate jetzt(RuntimeController& ctx);
// The day of the run's time point at 00:00.
ZUVDate heute(RuntimeController& ctx);
// 1 January of the Datenart's year.
ZUVDate datenartDatum(RuntimeController& ctx);

}  // namespace sarvekrules_42_0
