#pragma once

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

// Equal name, indices, art and key; the column does not count.
bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
bool operator!=(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
// The key order of the check state's registers. It is not alphabetical:
// name length, number of indices, art, the indices, the name bytes, the key,
// the first difference deciding; so names of one length stay together and
// most comparisons end before the names are read.
bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

}  // namespace sarvekrules_42_0
