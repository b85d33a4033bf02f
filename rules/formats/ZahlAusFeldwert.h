#pragma once

#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class IFormatDefinition;
class ZUVString;

// The number of a text rule value read for a field with the given format
// (may be null). A missing value counts as 0 that may be greater, and also
// smaller unless the field is a number field without sign.
ZUVRationalNumber zahlAusFeldwert(const ZUVString& text, const IFormatDefinition* format);

}  // namespace sarvekrules_42_0
