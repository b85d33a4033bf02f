#pragma once

#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RtInternalIdentifier;
class RuntimeController;

// Text computations on a field's text value. Bad input travels in the
// flags: each result carries the text's invalid and incomplete state.

// The number of characters; flag 1 invalid, flag 2 incomplete.
ZUVRationalNumber laenge(const ZUVString& text);
// The characters [von, bis); the empty text when the text is empty, bis lies
// beyond its end, or von lies below 0 or above bis.
ZUVString teilText(const ZUVString& text, int von, int bis);
// teilText read as a number when it holds digits only, else 0.
ZUVRationalNumber teilZahl(const ZUVString& text, int von, int bis);

// The rule-library entries over the text value of an occurrence.
ZUVRationalNumber laenge(RuntimeController& ctx, const RtInternalIdentifier& feld);
ZUVRationalNumber laenge(RuntimeController& ctx, const IterationState& kontext, const FeldIndexTemplate& t);
ZUVString teilText(RuntimeController& ctx, const RtInternalIdentifier& feld, int von, int bis);
ZUVRationalNumber teilZahl(RuntimeController& ctx, const RtInternalIdentifier& feld, int von, int bis);

}  // namespace sarvekrules_42_0
