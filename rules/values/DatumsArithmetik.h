#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/RationalNumber.h"
#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

// The unit codes of the date operations; every code not listed counts as
// seconds.
struct DatumsEinheit {
    enum : int { JAHR = 1, MONAT = 2, TAG = 5, STUNDE = 11, MINUTE = 12, SEKUNDE = 13 };
};

// The date moved by the amount (truncated to whole units). Invalid inputs
// give ZUVDate::UNGUELTIG; a result, or an amount, outside the calendar's
// years 1400 to 9999 throws the calendar's std::out_of_range.
ZUVDate addToDate(const ZUVDate& datum, const ZUVRationalNumber& menge, int einheit);
// The signed distance from `von` to `bis` in whole units.
ZUVRationalNumber dateDifference(const ZUVDate& von, const ZUVDate& bis, int einheit);
// One component of the date: year, month, day, hour, minute or second.
ZUVRationalNumber datePart(const ZUVDate& datum, int einheit);

// The calendar work behind them.
boost::posix_time::ptime addiereZeit(const boost::posix_time::ptime& t, int64_t n, int einheit);
// Boost's month arithmetic with 12 n months: a date on the last day of its
// month stays on the last day.
boost::posix_time::ptime addiereJahre(const boost::posix_time::ptime& t, int64_t n);
// The day of month of t clamped to the target month.
boost::posix_time::ptime addiereMonate(const boost::posix_time::ptime& t, int64_t n);
RationalNumber zeitDifferenz(const boost::posix_time::ptime& t1, const boost::posix_time::ptime& t2,
                             int einheit);

}  // namespace sarvekrules_42_0
