/*
 * Orders dates and combines pairs of them. Both comparison operators build the same key from time
 * point and flags, so two dates are equal exactly when neither is less. The greater and the
 * smaller date share one routine that differs in the comparison handed to it; it settles
 * invalidity first, then merges the incomplete flags and picks the date.
 */
#include "rules/values/ZUVDate.h"

#include <cstdint>
#include <limits>
#include <tuple>

namespace sarvekrules_42_0 {

namespace {

// The ordering key of a time point: ticks for real dates; the special
// values at fixed places (minus infinity first, then real dates, then
// not_a_date_time, then plus infinity), as in Boost's own tick encoding.
std::int64_t ordnungsSchluessel(const boost::posix_time::ptime& t) {
    if (t.is_neg_infinity()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    if (t.is_pos_infinity()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (t.is_not_a_date_time()) {
        return std::numeric_limits<std::int64_t>::max() - 1;
    }
    // Special values have returned by now, because subtracting one would not give an ordinary tick
    // count.
    static const boost::posix_time::ptime basis(boost::gregorian::date(1400, 1, 1));
    return (t - basis).ticks();
}

// False sorts before true, so at one time point a complete date precedes an incomplete one. The
// three constants without a date therefore sort OHNE_WERT, UNGUELTIG, UNVOLLSTAENDIG.
auto schluessel(const ZUVDate& d) {
    return std::make_tuple(ordnungsSchluessel(d.getDatum()), d.isUnvollstaendig(), d.isUngueltig());
}

template <typename Waehle>
ZUVDate kombiniere(const ZUVDate& a, const ZUVDate& b, Waehle waehleErstes) {
    if (a.isUngueltig() || b.isUngueltig()) {
        return ZUVDate::UNGUELTIG;
    }
    const bool unvollstaendig = a.isUnvollstaendig() || b.isUnvollstaendig();
    boost::posix_time::ptime datum = boost::posix_time::not_a_date_time;
    // Dates are compared only when both sides have one; a missing date never displaces a real one.
    // For 1 May 2020 and UNVOLLSTAENDIG, max and min both give 1 May 2020, marked incomplete.
    if (a.hasWert() && b.hasWert()) {
        datum = waehleErstes(a.getDatum(), b.getDatum()) ? a.getDatum() : b.getDatum();
    } else if (a.hasWert()) {
        datum = a.getDatum();
    } else if (b.hasWert()) {
        datum = b.getDatum();
    }
    return ZUVDate(datum, unvollstaendig, false);
}

}  // namespace

const ZUVDate ZUVDate::UNGUELTIG(boost::posix_time::not_a_date_time, false, true);
const ZUVDate ZUVDate::UNVOLLSTAENDIG(boost::posix_time::not_a_date_time, true, false);
const ZUVDate ZUVDate::OHNE_WERT(boost::posix_time::not_a_date_time, false, false);

ZUVDate::ZUVDate(const boost::posix_time::ptime& datum, bool unvollstaendig, bool ungueltig)
    : datum_(datum), unvollstaendig_(unvollstaendig), ungueltig_(ungueltig) {}

bool ZUVDate::operator<(const ZUVDate& other) const {
    return schluessel(*this) < schluessel(other);
}

bool ZUVDate::operator==(const ZUVDate& other) const {
    return schluessel(*this) == schluessel(other);
}

ZUVDate ZUVDate::max(const ZUVDate& a, const ZUVDate& b) {
    return kombiniere(
        a, b, [](const boost::posix_time::ptime& x, const boost::posix_time::ptime& y) { return x > y; });
}

ZUVDate ZUVDate::min(const ZUVDate& a, const ZUVDate& b) {
    return kombiniere(
        a, b, [](const boost::posix_time::ptime& x, const boost::posix_time::ptime& y) { return x < y; });
}

ZUVDate ZUVDate::alsUnvollstaendig() const {
    return ZUVDate(datum_, true, ungueltig_);
}

}  // namespace sarvekrules_42_0
