#include "rules/values/DatumsArithmetik.h"

#include <limits>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian.hpp>

namespace sarvekrules_42_0 {

namespace {

using boost::posix_time::ptime;

const ptime& fruehester() {
    static const ptime t(boost::gregorian::date(1400, 1, 1));
    return t;
}

const ptime& spaetester() {
    static const ptime t(boost::gregorian::date(9999, 12, 31),
                         boost::posix_time::hours(24) - boost::posix_time::microseconds(1));
    return t;
}

// The calendar's own range error, so that every path fails alike.
[[noreturn]] void ausserhalbDesKalenders() {
    throw boost::gregorian::bad_year();
}

// The calendar spans fewer months than this.
constexpr int64_t MAX_MONATE = 12 * (9999 - 1400 + 1);

boost::gregorian::date plusMonate(const boost::gregorian::date& d, int64_t n) {
    if (n > MAX_MONATE || n < -MAX_MONATE) {
        ausserhalbDesKalenders();
    }
    return d + boost::gregorian::months(static_cast<int>(n));
}

int64_t mikrosekundenProEinheit(int einheit) {
    switch (einheit) {
        case DatumsEinheit::TAG:
            return 86400000000LL;
        case DatumsEinheit::STUNDE:
            return 3600000000LL;
        case DatumsEinheit::MINUTE:
            return 60000000LL;
        default:
            return 1000000LL;
    }
}

// Whether t plus n months still lies in the calendar and not after grenze.
bool monateReichenNicht(const ptime& t, int64_t n, const ptime& grenze) {
    try {
        return addiereMonate(t, n) <= grenze;
    } catch (const std::out_of_range&) {
        return false;
    }
}

int64_t jahresDifferenz(const ptime& t1, const ptime& t2) {
    if (t2 < t1) {
        return -jahresDifferenz(t2, t1);
    }
    const int64_t y = t2.date().year() - t1.date().year();
    return t2 >= addiereJahre(t1, y) ? y : y - 1;
}

int64_t monatsDifferenz(const ptime& t1, const ptime& t2) {
    if (t2 < t1) {
        return -monatsDifferenz(t2, t1);
    }
    // The answer is the largest m with t1 + m months <= t2. It is one of the
    // two month counts just below the calendar distance of the months, so
    // the search starts there, also across a year end and near 9999.
    int64_t m = 12 * (t2.date().year() - t1.date().year()) +
                (static_cast<int64_t>(t2.date().month()) - t1.date().month()) - 1;
    while (monateReichenNicht(t1, m + 1, t2)) {
        ++m;
    }
    return m;
}

}  // namespace

ptime addiereJahre(const ptime& t, int64_t n) {
    if (n > MAX_MONATE / 12 || n < -MAX_MONATE / 12) {
        ausserhalbDesKalenders();
    }
    return ptime(plusMonate(t.date(), 12 * n), t.time_of_day());
}

ptime addiereMonate(const ptime& t, int64_t n) {
    boost::gregorian::date d = plusMonate(t.date(), n);
    while (d.day() > t.date().day()) {
        d -= boost::gregorian::days(1);
    }
    return ptime(d, t.time_of_day());
}

ptime addiereZeit(const ptime& t, int64_t n, int einheit) {
    // The infinities stay what they are; not_a_date_time has nothing to move.
    if (t.is_special()) {
        return t;
    }
    if (einheit == DatumsEinheit::JAHR) {
        return addiereJahre(t, n);
    }
    if (einheit == DatumsEinheit::MONAT) {
        return addiereMonate(t, n);
    }
    const int64_t proEinheit = mikrosekundenProEinheit(einheit);
    const int64_t spanne = (spaetester() - fruehester()).total_microseconds();
    // Checked before multiplying, so that the product fits 64 bits.
    if (n > spanne / proEinheit + 1 || n < -(spanne / proEinheit + 1)) {
        ausserhalbDesKalenders();
    }
    const int64_t versatz = (t - fruehester()).total_microseconds() + n * proEinheit;
    if (versatz < 0 || versatz > spanne) {
        ausserhalbDesKalenders();
    }
    return fruehester() + boost::posix_time::microseconds(versatz);
}

RationalNumber zeitDifferenz(const ptime& t1, const ptime& t2, int einheit) {
    // No distance in whole units reaches an infinity.
    if (t1.is_special() || t2.is_special()) {
        return RationalNumber(0, 0);
    }
    if (einheit == DatumsEinheit::JAHR) {
        return RationalNumber(static_cast<long long>(jahresDifferenz(t1, t2)));
    }
    if (einheit == DatumsEinheit::MONAT) {
        return RationalNumber(static_cast<long long>(monatsDifferenz(t1, t2)));
    }
    const int64_t d = (t2 - t1).total_microseconds();
    int64_t n = 0;
    switch (einheit) {
        case DatumsEinheit::TAG:
            n = d / 3600000000LL / 24;
            break;
        case DatumsEinheit::STUNDE:
            n = d / 1000000 / 3600;
            break;
        case DatumsEinheit::MINUTE:
            n = d / 1000000 / 60;
            break;
        default:
            n = d / 1000000;
            break;
    }
    return RationalNumber(static_cast<long long>(n));
}

ZUVDate addToDate(const ZUVDate& datum, const ZUVRationalNumber& menge, int einheit) {
    // An amount whose fraction failed (a division by zero, say) is as
    // invalid as one marked so.
    if (datum.isUngueltig() || menge.isUngueltig() || menge.isWertUngueltig()) {
        return ZUVDate::UNGUELTIG;
    }
    const bool unvollstaendig = datum.isUnvollstaendig() || menge.getFlag2() || menge.getFlag3();
    if (!datum.hasWert()) {
        return ZUVDate(boost::posix_time::not_a_date_time, unvollstaendig, false);
    }
    const int64_t n = menge.toInt();
    if (n > std::numeric_limits<int32_t>::max() || n < std::numeric_limits<int32_t>::min()) {
        ausserhalbDesKalenders();
    }
    return ZUVDate(addiereZeit(datum.getDatum(), n, einheit), unvollstaendig, false);
}

ZUVRationalNumber dateDifference(const ZUVDate& von, const ZUVDate& bis, int einheit) {
    if (von.isUngueltig() || bis.isUngueltig()) {
        return ZUVRationalNumber::UNGUELTIG;
    }
    const bool offen = von.isUnvollstaendig() || bis.isUnvollstaendig();
    const RationalNumber wert = von.hasWert() && bis.hasWert()
                                    ? zeitDifferenz(von.getDatum(), bis.getDatum(), einheit)
                                    : RationalNumber();
    return ZUVRationalNumber(wert, false, offen, offen, false);
}

ZUVRationalNumber datePart(const ZUVDate& datum, int einheit) {
    if (datum.isUngueltig()) {
        return ZUVRationalNumber::UNGUELTIG;
    }
    const bool offen = datum.isUnvollstaendig();
    long long wert = 0;
    if (datum.hasWert()) {
        const ptime& t = datum.getDatum();
        switch (einheit) {
            case DatumsEinheit::MONAT:
                wert = t.date().month();
                break;
            case DatumsEinheit::JAHR:
                wert = t.date().year();
                break;
            case DatumsEinheit::TAG:
                wert = t.date().day();
                break;
            case DatumsEinheit::STUNDE:
                wert = t.time_of_day().hours();
                break;
            case DatumsEinheit::MINUTE:
                wert = t.time_of_day().minutes() % 60;
                break;
            default:
                wert = t.time_of_day().seconds() % 60;
                break;
        }
    }
    return ZUVRationalNumber(RationalNumber(wert), false, offen, offen, false);
}

}  // namespace sarvekrules_42_0
