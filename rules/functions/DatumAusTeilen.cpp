/*
 * Builds dates and times from number parts and reworks finished ones. The functions that take
 * parts hand them to gefaltet, which settles the flags first and then runs a lambda that turns the
 * numbers into a ptime by way of alsInt. The functions on finished dates read the ptime directly
 * and carry the flags over themselves. Nothing is kept between calls, and the overloads with a
 * RuntimeController only forward.
 */
#include "rules/functions/DatumAusTeilen.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "rules/dates/DatumHelfer.h"

namespace sarvekrules_42_0 {

namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;

using Teile = std::initializer_list<const ZUVRationalNumber*>;

bool istUngueltig(const ZUVRationalNumber& teil) {
    return teil.isUngueltig() || teil.isWertUngueltig();
}

// Either flag alone is enough, since a date or time cannot express the direction in which a part
// might move.
bool istUnsicher(const ZUVRationalNumber& teil) {
    return teil.getFlag2() || teil.getFlag3();
}

// The whole number of a valid part; none outside int, so that no year
// wraps into the calendar.
std::optional<int> alsInt(const ZUVRationalNumber& teil) {
    const int64_t wert = teil.toInt();
    // Compared in 64 bits before the cast: with a 32-bit int, a year of 4294969320 would otherwise
    // usually turn into 2024.
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(wert);
}

// The flags of the parts laid over the result of `baue`, which sees only
// valid parts.
template <typename Baue>
ZUVDate gefaltet(Teile teile, Baue baue) {
    bool unsicher = false;
    for (const ZUVRationalNumber* teil : teile) {
        // One invalid part decides the result wherever it stands in the list, even after uncertain
        // ones, and baue is then not called.
        if (istUngueltig(*teil)) {
            return ZUVDate::UNGUELTIG;
        }
        unsicher = unsicher || istUnsicher(*teil);
    }
    // The incomplete flag is set even when baue yields not-a-date-time, so a date refused for an
    // uncertain part still shows as incomplete.
    return ZUVDate(baue(), unsicher, false);
}

ptime datumAusZahlen(std::optional<int> tag, std::optional<int> monat, std::optional<int64_t> jahr) {
    // The empty optionals must be ruled out first because the later tests dereference them. The
    // upper bound on the year makes the cast to int below lossless.
    if (!tag || !monat || !jahr || *tag == 0 || *monat == 0 || *jahr < 1 ||
        *jahr > std::numeric_limits<int>::max()) {
        return not_a_date_time;
    }
    return makeDatum(*tag, *monat, static_cast<int>(*jahr));
}

}  // namespace

ZUVDate datumAusTeilen(const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahr) {
    return gefaltet({&tag, &monat, &jahr}, [&] {
        const std::optional<int> j = alsInt(jahr);
        return datumAusZahlen(alsInt(tag), alsInt(monat), j ? std::optional<int64_t>(*j) : std::nullopt);
    });
}

ZUVDate datumAusTeilen(const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahrhundert, const ZUVRationalNumber& jahr) {
    return gefaltet({&tag, &monat, &jahrhundert, &jahr}, [&]() -> ptime {
        const std::optional<int> jh = alsInt(jahrhundert);
        const std::optional<int> j = alsInt(jahr);
        // Only the century is refused at 0: 20 and 0 give the year 2000. An uncertain century
        // merely marks the result incomplete, while an uncertain jahr leaves no date at all.
        if (!jh || !j || *jh == 0 || istUnsicher(jahr)) {
            return not_a_date_time;
        }
        // Widened before multiplying, as a century of 30000000 fits a 32-bit int but its product,
        // 3000000000, does not. datumAusZahlen then rejects such a year.
        return datumAusZahlen(alsInt(tag), alsInt(monat), int64_t{*jh} * 100 + *j);
    });
}

ZUVDate uhrzeitAusTeilen(const ZUVRationalNumber& stunde, const ZUVRationalNumber& minute,
                         const ZUVRationalNumber& sekunde) {
    return gefaltet({&stunde, &minute, &sekunde}, [&]() -> ptime {
        const std::optional<int> h = alsInt(stunde);
        const std::optional<int> m = alsInt(minute);
        const std::optional<int> s = alsInt(sekunde);
        // Zero passes here, unlike for day and month, because 00:00:00 is a real time.
        if (!h || !m || !s || istUnsicher(stunde) || istUnsicher(minute) || istUnsicher(sekunde)) {
            return not_a_date_time;
        }
        return makeUhrzeit(*h, *m, *s);
    });
}

ZUVDate kombiniereDatumUndUhrzeit(const ZUVDate& datum, const ZUVDate& zeit) {
    // Invalid wins over incomplete; past this test, one incomplete operand is enough to make the
    // result incomplete.
    if (datum.isUngueltig() || zeit.isUngueltig()) {
        return ZUVDate::UNGUELTIG;
    }
    return ZUVDate(combineDateAndTime(datum.getDatum(), zeit.getDatum()),
                   datum.isUnvollstaendig() || zeit.isUnvollstaendig(), false);
}

ZUVDate datumOhneUhrzeit(const ZUVDate& datum) {
    // Special values have no calendar day to cut down to, so they go back with their flags as they
    // are.
    if (datum.getDatum().is_special()) {
        return datum;
    }
    return ZUVDate(ptime(datum.getDatum().date()), datum.isUnvollstaendig(), datum.isUngueltig());
}

ZUVDate uhrzeitVon(const ZUVDate& datum) {
    if (datum.getDatum().is_special()) {
        return datum;
    }
    // Hours, minutes and seconds are carried over singly, so fractions of a second are dropped:
    // 13:45:30.5 becomes 13:45:30.
    const boost::posix_time::time_duration zeit = datum.getDatum().time_of_day();
    return ZUVDate(makeUhrzeit(static_cast<int>(zeit.hours()), static_cast<int>(zeit.minutes()),
                               static_cast<int>(zeit.seconds())),
                   datum.isUnvollstaendig(), datum.isUngueltig());
}

// From here on, leaving out the context selects the overload above; passing it along would make
// the function call itself.
ZUVDate datumAusTeilen(RuntimeController&, const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahr) {
    return datumAusTeilen(tag, monat, jahr);
}
ZUVDate datumAusTeilen(RuntimeController&, const ZUVRationalNumber& tag, const ZUVRationalNumber& monat,
                       const ZUVRationalNumber& jahrhundert, const ZUVRationalNumber& jahr) {
    return datumAusTeilen(tag, monat, jahrhundert, jahr);
}
ZUVDate uhrzeitAusTeilen(RuntimeController&, const ZUVRationalNumber& stunde, const ZUVRationalNumber& minute,
                         const ZUVRationalNumber& sekunde) {
    return uhrzeitAusTeilen(stunde, minute, sekunde);
}
ZUVDate kombiniereDatumUndUhrzeit(RuntimeController&, const ZUVDate& datum, const ZUVDate& zeit) {
    return kombiniereDatumUndUhrzeit(datum, zeit);
}
ZUVDate datumOhneUhrzeit(RuntimeController&, const ZUVDate& datum) {
    return datumOhneUhrzeit(datum);
}
ZUVDate uhrzeitVon(RuntimeController&, const ZUVDate& datum) {
    return uhrzeitVon(datum);
}

}  // namespace sarvekrules_42_0
