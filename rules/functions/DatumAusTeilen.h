#pragma once

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class RuntimeController;

// Dates and times built from number parts and from other dates. A part that
// is invalid (also as a fraction) gives the invalid date; otherwise a part
// that may be larger or smaller makes the result incomplete. A part outside
// int, out of its range, or a day the month lacks gives not-a-date-time.

// Day, month and year must not be 0 (as whole numbers).
ZUVDate datumAusTeilen(const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahr);
// The year jahrhundert * 100 + jahr; jahr may be 0 but must be certain.
ZUVDate datumAusTeilen(const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahrhundert, const ZUVRationalNumber& jahr);
// A time on 1 January 1970; every part must be certain.
ZUVDate uhrzeitAusTeilen(const ZUVRationalNumber& stunde, const ZUVRationalNumber& minute,
                         const ZUVRationalNumber& sekunde);

// The day of `datum` at the time of day of `zeit`.
ZUVDate kombiniereDatumUndUhrzeit(const ZUVDate& datum, const ZUVDate& zeit);
// The same day at 00:00; a value without date unchanged.
ZUVDate datumOhneUhrzeit(const ZUVDate& datum);
// The time of day on 1 January 1970; a value without date unchanged.
ZUVDate uhrzeitVon(const ZUVDate& datum);

// The rule-library entries; the context is not read.
ZUVDate datumAusTeilen(RuntimeController& ctx, const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahr);
ZUVDate datumAusTeilen(RuntimeController& ctx, const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahrhundert, const ZUVRationalNumber& jahr);
ZUVDate uhrzeitAusTeilen(RuntimeController& ctx, const ZUVRationalNumber& stunde,
                         const ZUVRationalNumber& minute, const ZUVRationalNumber& sekunde);
ZUVDate kombiniereDatumUndUhrzeit(RuntimeController& ctx, const ZUVDate& datum, const ZUVDate& zeit);
ZUVDate datumOhneUhrzeit(RuntimeController& ctx, const ZUVDate& datum);
ZUVDate uhrzeitVon(RuntimeController& ctx, const ZUVDate& datum);

}  // namespace sarvekrules_42_0
