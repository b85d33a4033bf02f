/*
 * Offers date arithmetic, distances and date parts to rule expressions as thin functions over
 * addToDate, dateDifference and datePart. Each function fixes one unit from DatumsEinheit, and the
 * shared helpers do the calculating. Additions take a detour through plus, which turns a calendar
 * overflow into the invalid date, and the quarter is worked out from the month. The second half
 * repeats the same functions with a RuntimeController in front and forwards to the first half.
 */
#include "rules/functions/DatumFunktionen.h"

#include <cstdint>
#include <stdexcept>

#include "rules/base/RationalNumber.h"
#include "rules/values/DatumsArithmetik.h"

namespace sarvekrules_42_0 {

namespace {

// The single place where additions turn an exception into a value, so a new unit should go through
// here as well. Only std::out_of_range is caught; any other exception from addToDate reaches the
// caller.
ZUVDate plus(const ZUVDate& datum, const ZUVRationalNumber& anzahl, int einheit) {
    // The calendar ends at 9999; rules see that as an invalid date.
    try {
        return addToDate(datum, anzahl, einheit);
    } catch (const std::out_of_range&) {
        return ZUVDate::UNGUELTIG;
    }
}

}  // namespace

// The unit is a plain int to plus, so the compiler cannot notice a wrong constant in this group;
// name and unit have to be kept in step by hand.
ZUVDate datumPlusJahre(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::JAHR);
}
ZUVDate datumPlusMonate(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::MONAT);
}
ZUVDate datumPlusTage(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::TAG);
}
ZUVDate datumPlusStunden(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::STUNDE);
}
ZUVDate datumPlusMinuten(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::MINUTE);
}
ZUVDate datumPlusSekunden(const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return plus(datum, anzahl, DatumsEinheit::SEKUNDE);
}

// The order of the operands sets the sign: from 3 January to 10 January is 7 days, the other way
// round -7. Unlike the additions, these calls have no catch around them, so an exception from
// dateDifference would pass through.
ZUVRationalNumber datumDifferenzJahre(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::JAHR);
}
ZUVRationalNumber datumDifferenzMonate(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::MONAT);
}
ZUVRationalNumber datumDifferenzTage(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::TAG);
}
ZUVRationalNumber datumDifferenzStunden(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::STUNDE);
}
ZUVRationalNumber datumDifferenzMinuten(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::MINUTE);
}
ZUVRationalNumber datumDifferenzSekunden(const ZUVDate& a, const ZUVDate& b) {
    return dateDifference(a, b, DatumsEinheit::SEKUNDE);
}

// The part comes back as a ZUVRationalNumber with flags of its own, which quartalVon below reads
// and passes on.
ZUVRationalNumber jahrVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::JAHR);
}
ZUVRationalNumber monatVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::MONAT);
}
ZUVRationalNumber tagVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::TAG);
}
ZUVRationalNumber stundeVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::STUNDE);
}
ZUVRationalNumber minuteVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::MINUTE);
}
ZUVRationalNumber sekundeVon(const ZUVDate& datum) {
    return datePart(datum, DatumsEinheit::SEKUNDE);
}

// Derives the quarter from monatVon, so both treat a value without date and its flags alike.
ZUVRationalNumber quartalVon(const ZUVDate& datum) {
    const ZUVRationalNumber m = monatVon(datum);
    const int64_t monat = m.toInt();
    // Whole-number division groups the months by three: 3 gives 2 / 3 + 1 = 1, 4 gives 3 / 3 + 1 =
    // 2 and 12 gives 11 / 3 + 1 = 4. Month 0 needs its own case, because -1 / 3 is 0 in C++ and
    // the result would be quarter 1.
    const long long quartal = monat == 0 ? 0 : (monat - 1) / 3 + 1;
    // The month's invalid flag, Flag2 and Flag3 are copied, so doubt about the month stays visible
    // on the quarter; the last argument is fixed to false.
    return ZUVRationalNumber(RationalNumber(quartal), m.isUngueltig(), m.getFlag2(), m.getFlag3(), false);
}

// These overloads differ from the ones above only in the leading context. Calling without it picks
// the plain version, which also brings the handling of calendar overflow in plus; passing it on
// would recurse without end.
ZUVDate datumPlusJahre(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusJahre(datum, anzahl);
}
ZUVDate datumPlusMonate(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusMonate(datum, anzahl);
}
ZUVDate datumPlusTage(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusTage(datum, anzahl);
}
ZUVDate datumPlusStunden(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusStunden(datum, anzahl);
}
ZUVDate datumPlusMinuten(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusMinuten(datum, anzahl);
}
ZUVDate datumPlusSekunden(RuntimeController&, const ZUVDate& datum, const ZUVRationalNumber& anzahl) {
    return datumPlusSekunden(datum, anzahl);
}
// The operands must be forwarded in the same order, or the sign of the distance would flip.
ZUVRationalNumber datumDifferenzJahre(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzJahre(a, b);
}
ZUVRationalNumber datumDifferenzMonate(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzMonate(a, b);
}
ZUVRationalNumber datumDifferenzTage(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzTage(a, b);
}
ZUVRationalNumber datumDifferenzStunden(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzStunden(a, b);
}
ZUVRationalNumber datumDifferenzMinuten(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzMinuten(a, b);
}
ZUVRationalNumber datumDifferenzSekunden(RuntimeController&, const ZUVDate& a, const ZUVDate& b) {
    return datumDifferenzSekunden(a, b);
}
ZUVRationalNumber jahrVon(RuntimeController&, const ZUVDate& datum) {
    return jahrVon(datum);
}
ZUVRationalNumber monatVon(RuntimeController&, const ZUVDate& datum) {
    return monatVon(datum);
}
ZUVRationalNumber tagVon(RuntimeController&, const ZUVDate& datum) {
    return tagVon(datum);
}
ZUVRationalNumber stundeVon(RuntimeController&, const ZUVDate& datum) {
    return stundeVon(datum);
}
ZUVRationalNumber minuteVon(RuntimeController&, const ZUVDate& datum) {
    return minuteVon(datum);
}
ZUVRationalNumber sekundeVon(RuntimeController&, const ZUVDate& datum) {
    return sekundeVon(datum);
}
// The plain quartalVon calls the plain monatVon in turn, so the context takes no part at any step.
ZUVRationalNumber quartalVon(RuntimeController&, const ZUVDate& datum) {
    return quartalVon(datum);
}

}  // namespace sarvekrules_42_0
