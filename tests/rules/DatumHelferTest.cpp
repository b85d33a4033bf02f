/*
 * Checks the date helpers beneath the rule functions: building dates and times from numbers,
 * parsing without exceptions, taking patterns apart, completing two-digit years, and splitting
 * ranges. One test compares month lengths and leap years with a table for the whole calendar; the
 * others use small hand-picked cases. Helpers that depend on the current year run under a fixed
 * clock, so their results do not change with the day of the run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>

#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "tests/rules/MittagIm.h"
#include "tests/rules/TabellenDatei.h"
#include "utility/Clock.h"

using namespace sarvekrules_42_0;
using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

// Returns the parts by value, so that a split can stand directly inside a comparison.
std::vector<std::string> bereich(const std::string& wert, const std::string& trenner) {
    std::vector<std::string> teile;
    splitDatumBereich(wert, trenner, teile);
    return teile;
}

}  // namespace

TEST(DatumHelferOrakel, MonthLengthsAndLeapYearsOverTheWholeCalendar) {
    const auto zeilen = leseTabelle("date_calendar.txt");
    // One row per year from 1400 to 9999. The count guards against a shortened table, with which
    // the loop would pass while checking less.
    ASSERT_EQ(8600u, zeilen.size());
    for (const auto& z : zeilen) {
        const int jahr = std::stoi(z[0]);
        for (int monat = 1; monat <= 12; ++monat) {
            // Column 0 holds the year and column 1 the leap year mark, so January is column 2 and
            // December column 13.
            const int laenge = std::stoi(z[static_cast<std::size_t>(monat) + 1]);
            SCOPED_TRACE(z[0] + "-" + std::to_string(monat));
            ASSERT_FALSE(makeDatum(laenge, monat, jahr).is_not_a_date_time());
            // Testing the day after the last one as well pins the length from both sides; the
            // assertions end the test at the first mismatch instead of reporting thousands.
            ASSERT_TRUE(makeDatum(laenge + 1, monat, jahr).is_not_a_date_time());
            ASSERT_EQ(laenge, letzterTagDesMonats(boost::gregorian::date(jahr, monat, 1)).day());
        }
        const bool schaltjahr = z[1] == "1";
        // The leap year is confirmed in two ways, by building 29 February from numbers and by
        // checking it as text.
        ASSERT_EQ(schaltjahr, !makeDatum(29, 2, jahr).is_not_a_date_time()) << jahr;
        ASSERT_EQ(schaltjahr, isGueltigesDatumNachMuster("29.02." + z[0], "dd.MM.yyyy")) << jahr;
    }
}

TEST(DatumHelfer, DatesAndTimesFromNumbers) {
    EXPECT_TRUE(makeDatum(31, 4, 2021).is_not_a_date_time());
    // The years 1399 and 10000 lie directly outside the calendar on either side.
    EXPECT_TRUE(makeDatum(1, 1, 1399).is_not_a_date_time());
    EXPECT_TRUE(makeDatum(1, 1, 10000).is_not_a_date_time());
    EXPECT_EQ(time_from_string("2020-02-29 00:00:00"), makeDatum(29, 2, 2020));
    // Values beyond 16 bits must not wrap into valid parts.
    EXPECT_TRUE(makeDatum(65537, 1, 2021).is_not_a_date_time());
    EXPECT_TRUE(makeDatum(1, 65537, 2021).is_not_a_date_time());
    EXPECT_TRUE(makeDatum(1, 1, 65536 + 2021).is_not_a_date_time());
    EXPECT_TRUE(makeDatum(-1, 1, 2021).is_not_a_date_time());

    EXPECT_TRUE(makeUhrzeit(24, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(makeUhrzeit(0, -1, 0).is_not_a_date_time());
    // A time of day needs some date to be a ptime, and that is 1970-01-01.
    EXPECT_EQ(time_from_string("1970-01-01 23:59:59"), makeUhrzeit(23, 59, 59));

    // The 10:00 of the first value is dropped, and so is the 1970 of the second.
    EXPECT_EQ(time_from_string("2021-05-01 23:59:59"),
              combineDateAndTime(time_from_string("2021-05-01 10:00:00"), makeUhrzeit(23, 59, 59)));
    // If either half is missing there is no result, rather than a date at midnight or a time in
    // 1970.
    EXPECT_TRUE(combineDateAndTime(ptime(not_a_date_time), makeUhrzeit(1, 0, 0)).is_not_a_date_time());
    EXPECT_TRUE(combineDateAndTime(makeDatum(1, 1, 2021), ptime(not_a_date_time)).is_not_a_date_time());
}

TEST(DatumHelfer, TryParseNeverThrows) {
    DatumParser ohneJahr("31.12", "dd.MM");
    // The pattern has no year, so the one passed in completes the date.
    EXPECT_EQ(time_from_string("2021-12-31 00:00:00"), tryParseDatum(ohneJahr, 2021));
    DatumParser monat("02.2020", "MM.yyyy");
    // The open day becomes the last of February. The year in the text beats the 2021 passed in,
    // which is why the result is the 29th.
    EXPECT_EQ(time_from_string("2020-02-29 00:00:00"), tryParseDatum(monat, DatumGrenze::ENDE, 2021));
    DatumParser nurJahr("2020", "yyyy");
    EXPECT_EQ(time_from_string("2020-01-01 00:00:00"), tryParseDatum(nurJahr, DatumGrenze::ANFANG, 2021));
    DatumParser falsch("00.03.2021", "dd.MM.yyyy");
    // Without a DatumGrenze a day of 00 is not filled in.
    EXPECT_TRUE(tryParseDatum(falsch, 2021).is_not_a_date_time());
    DatumParser februar("31.02", "dd.MM");
    // The boundary fills open parts but does not repair given ones: 31 February is not cut to the
    // 28th.
    EXPECT_TRUE(tryParseDatum(februar, DatumGrenze::ENDE, 2021).is_not_a_date_time());
    // A text that does not fit its pattern is no date, not parse()'s
    // default date.
    DatumParser unpassend("31.12", "dd.MM");
    // With 99999 as its year, 31 December lies beyond the calendar; the result is a missing date
    // and no exception.
    EXPECT_TRUE(tryParseDatum(unpassend, 99999).is_not_a_date_time());
    DatumParser nurJahrUnterTagesmuster("2024", "dd.MM.yyyy");
    EXPECT_TRUE(tryParseDatum(nurJahrUnterTagesmuster, 2021).is_not_a_date_time());
    DatumParser ohneGrenze("2024", "dd.MM.yyyy");
    // A boundary does not help either, since the text lacks parts that the pattern demands.
    EXPECT_TRUE(tryParseDatum(ohneGrenze, DatumGrenze::ANFANG, 2021).is_not_a_date_time());
}

TEST(DatumHelfer, PatternHelpers) {
    EXPECT_EQ("-", getErstesTrennzeichen("yyyy-MM-dd"));
    EXPECT_EQ("", getErstesTrennzeichen("ddMMyyyy"));
    // The dot is returned although a blank and a colon follow, as the first separator counts.
    EXPECT_EQ(".", getErstesTrennzeichen("dd.MM.yyyy HH:mm"));
    EXPECT_TRUE(isMusterMitTagUndMonatOhneJahr("dd.MM"));
    EXPECT_FALSE(isMusterMitTagUndMonatOhneJahr("dd.MM.yyyy"));
    EXPECT_FALSE(isMusterMitTagUndMonatOhneJahr("MM.yyyy"));
    EXPECT_EQ("d.M.yyyy", kurzesDatumsMuster("dd.MM.yyyy"));
    EXPECT_EQ("dd.MM.yyyy", langesDatumsMuster("d.M.yyyy"));
    EXPECT_EQ("dd.MM.yyyy", langesDatumsMuster("dd.MM.yyyy"));
    EXPECT_EQ("d", tagesMuster(true));
    EXPECT_EQ("MM", monatsMuster(false));
    // Positions count from 0, and "dd.MM." takes up 0 to 5.
    EXPECT_EQ(6u, findeMusterPosition("dd.MM.yyyy", "yyyy"));
    EXPECT_EQ(std::string::npos, findeMusterPosition("dd.MM", "yy"));
    // A part the pattern lacks gives npos, but asking for a single d where the pattern has dd
    // throws.
    EXPECT_THROW(findeMusterPosition("dd.MM.yyyy", "d"), std::exception);
    EXPECT_EQ(12, leseZahlAn("31.12.2021", 3, 2));
    // Accepting npos lets the result of findeMusterPosition be passed on unchecked; -1 then means
    // there is no such number.
    EXPECT_EQ(-1, leseZahlAn("31.12.2021", std::string::npos, 2));
    // Two characters from position 9 would run past the ten of the text, which also counts as
    // absent. Non-digits inside the text throw instead, as the next check shows.
    EXPECT_EQ(-1, leseZahlAn("31.12.2021", 9, 2));
    EXPECT_THROW(leseZahlAn("3x.12.2021", 0, 2), boost::bad_lexical_cast);
}

TEST(DatumHelfer, TwoDigitYearsFollowTheClock) {
    // Replaces the current time for as long as the object lives, so 2021 is the present year here.
    const xarc::util::FixedClock uhr(mittagIm(2021));
    EXPECT_EQ(2021, aktuellesJahr());
    EXPECT_EQ(2021, ergaenzeJahrhundert(21));
    // A two-digit year above the present one belongs to the previous century: 22 would be 2022,
    // still to come in 2021, and becomes 1922.
    EXPECT_EQ(1922, ergaenzeJahrhundert(22));
    EXPECT_EQ(2000, ergaenzeJahrhundert(0));
    EXPECT_TRUE(isGueltigesDatumNachMuster("29.02.20", "dd.MM.yy"));
    EXPECT_FALSE(isGueltigesDatumNachMuster("29.02.21", "dd.MM.yy"));
    {
        // In 2099, the year 00 is 2000, which is a leap year; in 2101, 2100 is not.
        const xarc::util::FixedClock spaeter(mittagIm(2101));
        EXPECT_FALSE(isGueltigesDatumNachMuster("29.02.00", "dd.MM.yy"));
    }
    // The inner clock ended with its block and the one for 2021 applies again, so 00 means 2000, a
    // leap year.
    EXPECT_TRUE(isGueltigesDatumNachMuster("29.02.00", "dd.MM.yy"));
}

TEST(DatumHelfer, ChecksDatesAgainstSimplePatterns) {
    // Text and pattern must agree in length, so 1.1.2021 fails under dd.MM.yyyy. A lone day is not
    // enough for a date, while a lone year or day with month is. Letters in place of digits give
    // false and no exception.
    const struct {
        const char* wert;
        const char* muster;
        bool gueltig;
    } faelle[] = {
        {"31.04.2021", "dd.MM.yyyy", false},
        {"30.04.2021", "dd.MM.yyyy", true},
        {"12.2021", "MM.yyyy", true},
        {"13.2021", "MM.yyyy", false},
        {"1.1.2021", "dd.MM.yyyy", false},
        {"31.12", "dd.MM", true},
        {"31", "dd", false},
        {"ab.cd.efgh", "dd.MM.yyyy", false},
        {"2021", "yyyy", true},
        {"x", "x", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.gueltig, isGueltigesDatumNachMuster(f.wert, f.muster)) << f.wert;
    }
}

TEST(DatumHelfer, SplitsRangesAtTheWholeSeparator) {
    // A value without the separator is a range of one day, so both ends are the same text.
    EXPECT_EQ((std::vector<std::string>{"01.01.2021", "01.01.2021"}), bereich("01.01.2021", "-"));
    EXPECT_EQ((std::vector<std::string>{"01.01.2021", "31.12.2021"}), bereich("01.01.2021-31.12.2021", "-"));
    EXPECT_EQ((std::vector<std::string>{"01.01.2021", "31.12.2021"}),
              bereich("01.01.2021 - 31.12.2021", " - "));
    EXPECT_EQ((std::vector<std::string>{"01.01.2021", ""}), bereich("01.01.2021-", "-"));
    // An empty separator cuts the text in the middle: eight characters become four and four.
    EXPECT_EQ((std::vector<std::string>{"0101", "3112"}), bereich("01013112", ""));
}

TEST(DatumHelfer, RangesAcrossTheYearEnd) {
    // The end lies before the start, and the first column decides which year gives way: 1 moves
    // the end to 2022, 2 moves the start to 2020, and 0 leaves both in 2021.
    const struct {
        int jahreswechsel;
        const char* anfang;
        const char* ende;
    } faelle[] = {
        {1, "01.12.2021", "31.01.2022"},
        {2, "01.12.2020", "31.01.2021"},
        {0, "01.12.2021", "31.01.2021"},
    };
    for (const auto& f : faelle) {
        std::vector<DatumParser> parser;
        parseDatumBereich("01.12-31.01", "-", "dd.MM", false, 2021, f.jahreswechsel, parser);
        ASSERT_EQ(2u, parser.size());
        EXPECT_EQ(f.anfang, parser[0].getWert()) << f.jahreswechsel;
        EXPECT_EQ(f.ende, parser[1].getWert()) << f.jahreswechsel;
    }
    // Convertible display forms may end each date with the separator.
    std::vector<DatumParser> mitPunkt;
    parseDatumBereich("20.12.-05.01.", "-", "dd.MM", true, 2021, 1, mitPunkt);
    EXPECT_EQ("20.12.2021", mitPunkt[0].getWert());
    EXPECT_EQ("05.01.2022", mitPunkt[1].getWert());
    // The year is added to text and pattern alike, and the trailing dot is not doubled.
    EXPECT_EQ("dd.MM.yyyy", mitPunkt[1].getMuster());
    // A range in order keeps both years.
    std::vector<DatumParser> geordnet;
    parseDatumBereich("01.01-31.01", "-", "dd.MM", false, 2021, 1, geordnet);
    // With the end after the start, mode 1 has nothing to move.
    EXPECT_EQ("31.01.2021", geordnet[1].getWert());
    // Unreadable parts are no year change.
    EXPECT_FALSE(isEndeVorAnfang("xx", "01.01", "dd.MM", false, 1));
    EXPECT_TRUE(isEndeVorAnfang("02.01", "01.01", "dd.MM", false, 1));
    // Mode 0 switches the comparison off, so the same pair that counted as reversed under mode 1
    // is not reported.
    EXPECT_FALSE(isEndeVorAnfang("02.01", "01.01", "dd.MM", false, 0));
}
