#pragma once

#include "framework/ZUVDaten.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"

namespace xarc::zuv2 {

// Numbers the occurrences of each keyed repeating group of the block by the
// order of their index-field values, as the printed form lists them, and
// completes missing index-field values with the field's "SValue". No value
// is dropped: an occurrence whose number is taken in its group, or whose
// value has no place in the order, is numbered behind the known places.
// Exceptions of the meta model and of reading "Zahl" values as integers
// pass to the caller.
void nummeriereFuerDruck(ZUVDaten& block, const sarvekrules_42_0::IMetaDatenartVZApp& meta);

}  // namespace xarc::zuv2
