/*
 * Checks the reading of dates from text by a pattern, in two forms. datumAusText takes plain text
 * and a year for patterns without one; datumMitMuster takes a flagged text and also fills open
 * parts towards the start or end of the period. Most failures give a missing date without flags,
 * so the tests look at date and flags separately.
 */
#include "rules/functions/DatumAusText.h"

#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(DatumAusTextTest, TextNachMusterOhneFlags) {
    // The year 2023 passed below is used where the pattern has none: "31.12." becomes 2023-12-31.
    // A day that does not exist, such as 31 February, is not moved to a neighbouring one.
    const struct {
        const char* text;
        const char* muster;
        ptime erwartet;
    } faelle[] = {
        {"29.02.2024", "dd.MM.yyyy", time_from_string("2024-02-29 00:00:00")},
        {"31.12.", "dd.MM.", time_from_string("2023-12-31 00:00:00")},
        {"31.02.2024", "dd.MM.yyyy", not_a_date_time},
        {"", "dd.MM.yyyy", not_a_date_time},
        // Not the parser's default date 1970-01-01.
        {"2024", "dd.MM.yyyy", not_a_date_time},
        {"Januar", "MM.yyyy", not_a_date_time},
    };
    for (const auto& fall : faelle) {
        const ZUVDate datum = datumAusText(fall.text, fall.muster, 2023);
        EXPECT_EQ(datum.getDatum(), fall.erwartet) << fall.text;
        // Unreadable text counts as no date here, not as an invalid one.
        EXPECT_FALSE(datum.isUngueltig() || datum.isUnvollstaendig()) << fall.text;
    }
}

TEST(DatumMitMusterTest, OffeneTeileZumAnfangOderEnde) {
    // A part given as 00 or absent from the pattern is open and becomes the first or last possible
    // value. For 00.00.2024 that is 1 January or 31 December, and an open day in February follows
    // the leap year: 29 in 2024, 28 in 2023.
    const struct {
        const char* text;
        const char* muster;
        bool anfang;
        ptime erwartet;
    } faelle[] = {
        {"15.03.2024", "dd.MM.yyyy", false, time_from_string("2024-03-15 00:00:00")},
        {"00.00.2024", "dd.MM.yyyy", true, time_from_string("2024-01-01 00:00:00")},
        {"00.00.2024", "dd.MM.yyyy", false, time_from_string("2024-12-31 00:00:00")},
        {"00.02.2024", "dd.MM.yyyy", false, time_from_string("2024-02-29 00:00:00")},
        {"02.2023", "MM.yyyy", false, time_from_string("2023-02-28 00:00:00")},
        {"02.2023", "MM.yyyy", true, time_from_string("2023-02-01 00:00:00")},
        {"2023", "yyyy", false, time_from_string("2023-12-31 00:00:00")},
        // A text field's value need not fit the pattern: the month's last
        // day is looked up for a month or year outside the calendar.
        {"00.13.2024", "dd.MM.yyyy", false, not_a_date_time},
        {"00.02.1300", "dd.MM.yyyy", false, not_a_date_time},
    };
    for (const auto& fall : faelle) {
        // Each text brings its own year, so the 2020 passed here must not show in a result.
        const ZUVDate datum =
            datumMitMuster(ZUVString(fall.text, false, false), fall.muster, fall.anfang, 2020);
        EXPECT_EQ(datum.getDatum(), fall.erwartet) << fall.text << (fall.anfang ? " Anfang" : " Ende");
        EXPECT_FALSE(datum.isUngueltig() || datum.isUnvollstaendig()) << fall.text;
    }
}

TEST(DatumMitMusterTest, PlatzhalterJahrUndFehlenderWert) {
    // A year of 0000 is the exception among texts without a usable date: the result carries the
    // invalid flag.
    const ZUVDate platzhalter =
        datumMitMuster(ZUVString("00.00.0000", false, false), "dd.MM.yyyy", true, 2020);
    EXPECT_TRUE(platzhalter.getDatum().is_not_a_date_time());
    EXPECT_TRUE(platzhalter.isUngueltig());

    // Flags of the text pass to the date. The last row holds a readable 01.01.2020, yet its flags
    // alone are enough to leave the date out.
    const struct {
        ZUVString wert;
        bool unvollstaendig;
        bool ungueltig;
    } faelle[] = {{ZUVString::UNVOLLSTAENDIG, true, false},
                  {ZUVString::UNGUELTIG, false, true},
                  {ZUVString("01.01.2020", true, true), true, true}};
    for (const auto& fall : faelle) {
        const ZUVDate datum = datumMitMuster(fall.wert, "dd.MM.yyyy", true, 2020);
        EXPECT_TRUE(datum.getDatum().is_not_a_date_time());
        EXPECT_EQ(datum.isUnvollstaendig(), fall.unvollstaendig);
        EXPECT_EQ(datum.isUngueltig(), fall.ungueltig);
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
