#pragma once

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

class RuntimeController;

// Date arithmetic and date parts of rule expressions. Bad input travels in
// the flags: an invalid operand, an amount or a result outside the calendar
// gives the invalid date.

ZUVDate datumPlusJahre(const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusMonate(const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusTage(const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusStunden(const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusMinuten(const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusSekunden(const ZUVDate& datum, const ZUVRationalNumber& anzahl);

// The signed distance from a to b in whole units.
ZUVRationalNumber datumDifferenzJahre(const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzMonate(const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzTage(const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzStunden(const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzMinuten(const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzSekunden(const ZUVDate& a, const ZUVDate& b);

// Parts of the date; hour, minute and second of the time of day. A value
// without date gives 0.
ZUVRationalNumber jahrVon(const ZUVDate& datum);
ZUVRationalNumber monatVon(const ZUVDate& datum);
ZUVRationalNumber tagVon(const ZUVDate& datum);
ZUVRationalNumber stundeVon(const ZUVDate& datum);
ZUVRationalNumber minuteVon(const ZUVDate& datum);
ZUVRationalNumber sekundeVon(const ZUVDate& datum);
// 1 to 4; 0 for a value without date.
ZUVRationalNumber quartalVon(const ZUVDate& datum);

// The rule-library entries; the context is not read.
ZUVDate datumPlusJahre(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusMonate(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusTage(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusStunden(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusMinuten(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVDate datumPlusSekunden(RuntimeController& ctx, const ZUVDate& datum, const ZUVRationalNumber& anzahl);
ZUVRationalNumber datumDifferenzJahre(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzMonate(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzTage(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzStunden(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzMinuten(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber datumDifferenzSekunden(RuntimeController& ctx, const ZUVDate& a, const ZUVDate& b);
ZUVRationalNumber jahrVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber monatVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber tagVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber stundeVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber minuteVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber sekundeVon(RuntimeController& ctx, const ZUVDate& datum);
ZUVRationalNumber quartalVon(RuntimeController& ctx, const ZUVDate& datum);

}  // namespace sarvekrules_42_0
