/*
 * Pins down how SimpleDate maps year, month and day to a running day number in which 1 January of
 * year 1 is day 1. Comparison, millisecond values and arithmetic agree with that number, while the
 * fields stay as the caller gave them until an operation computes a new date. Out-of-range fields
 * are therefore legal input and are normalised only by arithmetic. The remaining tests cover
 * parsing, formatting and reading today's date from a clock that is held fixed.
 */
#include "utility/SimpleDate.h"

#include "utility/Clock.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include <limits>
#include <vector>

namespace xarc::util {
namespace {

// Compares the fields one by one because operator== would not do: it treats 29 February 2022 and 1
// March 2022 as equal.
void expectDate(int year, int month, int day, const SimpleDate& date) {
    EXPECT_EQ(year, date.getYear());
    EXPECT_EQ(month, date.getMonth());
    EXPECT_EQ(day, date.getDay());
}

TEST(SimpleDate, DayNumberIsTheProlepticOrdinal) {
    EXPECT_EQ(1, SimpleDate::dayNumber(1, 1, 1));
    EXPECT_EQ(366, SimpleDate::dayNumber(2, 1, 1));
    EXPECT_EQ(730120, SimpleDate::dayNumber(2000, 1, 1));
    EXPECT_EQ(738237, SimpleDate::dayNumber(2022, 3, 23));
    // 2000 is divisible by 400 and has a 29 February, so the gap is two days; 1900 is divisible by
    // 100 but not by 400, so it is one.
    EXPECT_EQ(2, SimpleDate::dayNumber(2000, 3, 1) - SimpleDate::dayNumber(2000, 2, 28));
    EXPECT_EQ(1, SimpleDate::dayNumber(1900, 3, 1) - SimpleDate::dayNumber(1900, 2, 28));
    // The product is about 6.4e13 and needs 64 bits.
    EXPECT_EQ(738237 * SimpleDate::MILLIS_PER_DAY, SimpleDate(2022, 3, 23).getMillis());
}

TEST(SimpleDate, LeapYearsAndMonthOffsets) {
    for (int year : {4, 1996, 2000, 2024, 2400}) {
        EXPECT_TRUE(SimpleDate::isLeapYear(year)) << year;
    }
    // -4 and 0 are divisible by 4 but lie before year 1 and do not count as leap years.
    for (int year : {-4, 0, 1, 1900, 2022, 2100}) {
        EXPECT_FALSE(SimpleDate::isLeapYear(year)) << year;
    }
    EXPECT_EQ(0, SimpleDate::daysBeforeMonth(1, 2024));
    // Months below 1 give 0 days, the same as January.
    EXPECT_EQ(0, SimpleDate::daysBeforeMonth(-3, 2024));
    EXPECT_EQ(60, SimpleDate::daysBeforeMonth(3, 2024));
    EXPECT_EQ(59, SimpleDate::daysBeforeMonth(3, 2023));
    // Month 13 gives the length of the full year, which is what lets month overflow run on into
    // the next January.
    EXPECT_EQ(366, SimpleDate::daysBeforeMonth(13, 2024));
    // 31 + 28 + 23 = 82; the count starts at 1 on 1 January.
    EXPECT_EQ(82, SimpleDate(2022, 3, 23).getDayOfYear());
}

TEST(SimpleDate, MonthsBeyondDecemberRunIntoTheNextYears) {
    // Month 13 is January of the next year, month 26 February of the year after.
    EXPECT_EQ(SimpleDate(2023, 1, 5), SimpleDate(2022, 13, 5));
    EXPECT_EQ(SimpleDate(2024, 2, 5), SimpleDate(2022, 26, 5));
    // The largest int as a month lies about 179 million years ahead. An overflow on the way to the
    // day number could make it compare as earlier.
    EXPECT_GT(SimpleDate(2022, std::numeric_limits<int>::max(), 1), SimpleDate(2022, 12, 31));
}

TEST(SimpleDate, InvalidFieldsCompareByDayNumber) {
    EXPECT_TRUE(SimpleDate(2022, 3, 23) > SimpleDate(2022, 3, 22));
    EXPECT_TRUE(SimpleDate(2022, 3, 22) < SimpleDate(2022, 3, 23));
    EXPECT_TRUE(SimpleDate(2022, 3, 23) == SimpleDate(2022, 3, 23));
    // February 2022 ends at day 59 of the year, so its "29th" is day 60, as is 1 March. In the
    // same way day 0 of March is day 59, the 28th of February.
    EXPECT_TRUE(SimpleDate(2022, 2, 29) == SimpleDate(2022, 3, 1));
    EXPECT_TRUE(SimpleDate(2022, 3, 0) == SimpleDate(2022, 2, 28));
    EXPECT_TRUE(SimpleDate(2022, 3, 0) <= SimpleDate(2022, 2, 28));
    EXPECT_TRUE(SimpleDate(2022, 3, 0) >= SimpleDate(2022, 2, 28));
    EXPECT_FALSE(SimpleDate(2022, 3, 0) != SimpleDate(2022, 2, 28));
    // The fields stay as given.
    expectDate(2022, 2, 29, SimpleDate(2022, 2, 29));
}

struct AddCase {
    int year, month, day;
    int days;
    int expectedYear, expectedMonth, expectedDay;
};

TEST(SimpleDate, AddDaysGivesARealCalendarDate) {
    // 146097 days are 400 Gregorian years, which takes year 1 to 401. Subtracting 738236 from day
    // 738237 leads back to day 1. Adding 0 still rewrites the invalid 29 February as 1 March.
    const std::vector<AddCase> cases = {
        {2024, 2, 28, 1, 2024, 2, 29}, {2023, 12, 31, 1, 2024, 1, 1},   {2024, 3, 1, -1, 2024, 2, 29},
        {2022, 1, 31, 0, 2022, 1, 31}, {2022, 12, 31, 1, 2023, 1, 1},   {2000, 2, 28, 1, 2000, 2, 29},
        {1900, 2, 28, 1, 1900, 3, 1},  {2022, 2, 29, 0, 2022, 3, 1},  // normalised
        {1, 1, 1, 146097, 401, 1, 1},  {2022, 3, 23, -738236, 1, 1, 1}, {2022, 3, 23, 3000000, 10235, 12, 12},
    };
    for (const auto& c : cases) {
        SimpleDate date(c.year, c.month, c.day);
        date.addDays(c.days);
        expectDate(c.expectedYear, c.expectedMonth, c.expectedDay, date);
        // The other ways of moving by days agree.
        SimpleDate back(c.expectedYear, c.expectedMonth, c.expectedDay);
        back.subtractDays(c.days);
        // For the invalid start date the fields differ here, 29 February against 1 March; the
        // check holds because equality goes by day number.
        EXPECT_EQ(SimpleDate(c.year, c.month, c.day), back);
        EXPECT_EQ(date, SimpleDate(c.year, c.month, c.day) + c.days);
        EXPECT_EQ(back, date - c.days);
    }
}

TEST(SimpleDate, SetFromMillisRoundTripsEveryDayOfFourHundredYears) {
    SimpleDate date;
    // 146097 consecutive days from 1 January 2000 cover a complete leap year cycle. The extra
    // 12345 milliseconds are a part of a day that must not shift the date.
    for (int64_t day = 730120; day < 730120 + 146097; ++day) {
        date.setFromMillis(day * SimpleDate::MILLIS_PER_DAY + 12345);
        ASSERT_EQ(day, SimpleDate::dayNumber(date.getYear(), date.getMonth(), date.getDay())) << day;
        // The day number alone would also accept fields such as month 13, so the ranges are
        // checked separately.
        ASSERT_GE(date.getDay(), 1);
        ASSERT_LE(date.getMonth(), 12);
    }
}

TEST(SimpleDate, DatesBeforeTheFirstDayKeepTheirDayNumber) {
    SimpleDate date;
    // Day 0 is the day before 1 January of year 1. What is checked is that the fields lead back to
    // the same number.
    for (int64_t day : {0, -1, -365, -366, -1000, -146097}) {
        date.setFromMillis(day * SimpleDate::MILLIS_PER_DAY);
        EXPECT_EQ(day, SimpleDate::dayNumber(date.getYear(), date.getMonth(), date.getDay())) << day;
    }
}

TEST(SimpleDate, AddingADateMovesByItsDayCount) {
    SimpleDate date(2022, 3, 23);
    // The argument is taken as a day number, and 1 January of year 1 is 1, not 0: adding (1, 1, 3)
    // moves by three days, and subtracting (1, 1, 1) moves back by one.
    date.addDate(1, 1, 3);
    expectDate(2022, 3, 26, date);
    date.subtractDate(1, 1, 3);
    expectDate(2022, 3, 23, date);
    expectDate(2022, 3, 25, SimpleDate(2022, 3, 23) + SimpleDate(1, 1, 2));
    expectDate(2022, 3, 22, SimpleDate(2022, 3, 23) - SimpleDate(1, 1, 1));
    SimpleDate compound(2022, 3, 23);
    compound += SimpleDate(1, 1, 10);
    compound -= 3;
    compound += 1;
    compound -= SimpleDate(1, 1, 1);
    // 23 + 10 - 3 + 1 - 1 = 30.
    expectDate(2022, 3, 30, compound);
}

TEST(SimpleDate, ParseReadsDayMonthYear) {
    SimpleDate date(1, 1, 1);
    date.parse("23.03.2022");
    expectDate(2022, 3, 23, date);
    // The parts are read as signed integers without a range check, so month -2 is stored as it
    // stands.
    date.parse("+1.-2.0005");
    expectDate(5, -2, 1, date);
}

TEST(SimpleDate, ParseRejectsAnythingElseAndKeepsTheDate) {
    // In the last text day and month are readable and the year exceeds an int. The date must still
    // be unchanged, so nothing may be stored before all three parts are converted.
    for (const char* text : {"23-03-2022", "23.03", "23.03.", ".03.2022", "", "23.03.2022.1", "23. 03.2022",
                             "a.b.c", "23.03.99999999999"}) {
        SimpleDate date(2000, 1, 2);
        EXPECT_THROW(date.parse(text), boost::bad_lexical_cast) << text;
        expectDate(2000, 1, 2, date);
    }
}

struct FormatCase {
    int year, month, day;
    const char* pattern;
    const char* expected;
};

TEST(SimpleDate, FormatReplacesItsDirectives) {
    // %e gives the month without padding. "%%" is no escape for a percent sign: the first one is
    // printed and "%d" behind it is still replaced, hence "%23". Unknown directives such as %q
    // stay in the text. The minus sign of a year comes on top of its four digits.
    const std::vector<FormatCase> cases = {
        {2022, 3, 5, "%d.%m.%Y", "05.03.2022"},
        {2022, 3, 5, "%D", "05.03.22"},
        {2022, 3, 5, "%e", "3"},
        {2022, 3, 5, "%F", "05.03.2022"},
        {2022, 3, 5, "%C", "20"},
        {2022, 3, 5, "%y", "22"},
        {5, 3, 5, "%Y", "0005"},
        {12345, 3, 5, "%Y", "12345"},
        {-5, 3, 5, "%Y", "-0005"},
        {2022, 11, 23, "Am %d.%e. (%%d) %q %Y%Y", "Am 23.11. (%23) %q 20222022"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, SimpleDate(c.year, c.month, c.day).format(c.pattern)) << c.pattern;
    }
    EXPECT_EQ("23.03.2022", SimpleDate(2022, 3, 23).toString());
}

TEST(SimpleDate, TodayComesFromTheClock) {
    // The clock has to be fixed before the default constructor runs, since that reads the current
    // day.
    FixedClock fixed(LocalDateTime{2022, 3, 23, 23, 59, 59, 999});
    expectDate(2022, 3, 23, SimpleDate());
    SimpleDate date(1, 1, 1);
    date.setToday();
    expectDate(2022, 3, 23, date);
}

}  // namespace
}  // namespace xarc::util
