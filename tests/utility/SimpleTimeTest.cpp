/*
 * Checks SimpleTime as four fields and the millisecond of the day derived from them. Comparison
 * and arithmetic use that derived value, in which an hour, minute or second out of range counts as
 * zero while the millisecond field is added whatever its size. Adding and subtracting bring the
 * result back into one day and hand the surplus days to the caller. Parsing, formatting and the
 * current time follow, the last with the clock held fixed.
 */
#include "utility/SimpleTime.h"

#include "utility/Clock.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include <vector>

namespace xarc::util {
namespace {

void expectTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond,
                const SimpleTime& time) {
    EXPECT_EQ(hour, time.getHour());
    EXPECT_EQ(minute, time.getMinute());
    EXPECT_EQ(second, time.getSecond());
    EXPECT_EQ(millisecond, time.getMillisecond());
}

TEST(SimpleTime, MillisecondValueIgnoresComponentsOutOfRange) {
    // 12 * 3600000 + 34 * 60000 + 56 * 1000 + 789 = 45296789.
    EXPECT_EQ(45296789, SimpleTime(12, 34, 56, 789).getMillis());
    EXPECT_EQ(45296u, SimpleTime(12, 34, 56, 789).getSeconds());
    // Minute 75 is dropped, not carried into the hour: 10:75:05 has the value of 10:00:05, not of
    // 11:15:05.
    EXPECT_EQ(SimpleTime(10, 0, 5, 0).getMillis(), SimpleTime(10, 75, 5, 0).getMillis());
    EXPECT_EQ(SimpleTime(0, 1, 2, 3).getMillis(), SimpleTime(24, 1, 2, 3).getMillis());
    EXPECT_EQ(SimpleTime(0, 1, 0, 3).getMillis(), SimpleTime(0, 1, 60, 3).getMillis());
    // The millisecond field is added unchanged.
    EXPECT_EQ(5000, SimpleTime(0, 0, 0, 5000).getMillis());
    // Equality follows the derived value, so times built from different fields can be equal.
    EXPECT_TRUE(SimpleTime(10, 75, 0, 0) == SimpleTime(10, 0, 0, 0));
    EXPECT_TRUE(SimpleTime(1, 0, 0, 0) < SimpleTime(1, 0, 0, 1));
    EXPECT_TRUE(SimpleTime(1, 0, 0, 1) >= SimpleTime(1, 0, 0, 1));
    EXPECT_TRUE(SimpleTime(2, 0, 0, 0) > SimpleTime(1, 59, 59, 999));
    EXPECT_TRUE(SimpleTime(2, 0, 0, 0) != SimpleTime(1, 59, 59, 999));
    EXPECT_TRUE(SimpleTime(1, 59, 59, 999) <= SimpleTime(2, 0, 0, 0));
}

TEST(SimpleTime, SetFromMillisAndSeconds) {
    SimpleTime time(1, 2, 3, 4);
    time.setFromMillis(45296789);
    expectTime(12, 34, 56, 789, time);
    // 86399999 is the last millisecond of a day; the value after it already counts as outside.
    time.setFromMillis(86399999);
    expectTime(23, 59, 59, 999, time);
    for (int64_t outside : {int64_t{86400000}, int64_t{-1}, int64_t{1} << 40}) {
        SimpleTime cleared(1, 2, 3, 4);
        // The fields start out non-zero, so the zeros show that a value outside the day resets the
        // time instead of leaving it alone or wrapping it.
        cleared.setFromMillis(outside);
        expectTime(0, 0, 0, 0, cleared);
    }
    // 3661 = 3600 + 60 + 1, and the milliseconds left from the previous step must go to zero.
    time.setFromSeconds(3661);
    expectTime(1, 1, 1, 0, time);
    time.setFromSeconds(86400);
    expectTime(0, 0, 0, 0, time);
}

// One row for adding or subtracting; days is the return value expected from addTime() or
// subtractTime().
struct ArithmeticCase {
    SimpleTime start;
    SimpleTime operand;
    SimpleTime expected;
    int days;
};

TEST(SimpleTime, AddTimeWrapsAtMidnightAndReturnsTheDays) {
    // The large millisecond field of the last row carries whole days: 259200005 is three days and
    // 5 ms.
    const std::vector<ArithmeticCase> cases = {
        {{23, 30, 0, 0}, {1, 0, 0, 0}, {0, 30, 0, 0}, 1},
        {{10, 0, 0, 0}, {2, 30, 15, 500}, {12, 30, 15, 500}, 0},
        {{23, 59, 59, 999}, {0, 0, 0, 1}, {0, 0, 0, 0}, 1},
        {{0, 0, 0, 0}, {0, 0, 0, 3 * 86400000 + 5}, {0, 0, 0, 5}, 3},
    };
    for (const auto& c : cases) {
        SimpleTime time = c.start;
        EXPECT_EQ(c.days, time.addTime(c.operand.getHour(), c.operand.getMinute(), c.operand.getSecond(),
                                       c.operand.getMillisecond()));
        EXPECT_EQ(c.expected, time) << time.format("%T.%X");
        // The operators must give the same time of day as the method, but they have no way to
        // report the days; whoever needs them has to call addTime().
        EXPECT_EQ(c.expected, c.start + c.operand);
        SimpleTime compound = c.start;
        compound += c.operand;
        EXPECT_EQ(c.expected, compound);
    }
}

TEST(SimpleTime, SubtractTimeGivesTheDistance) {
    // The time is the distance regardless of order: 1:00 minus 2:00 is 1:00, not 23:00. The sign
    // is visible in the day count alone, so 0 - 86400007 gives 00:00:00.007 and -1, while for less
    // than a day the count is 0 either way.
    const std::vector<ArithmeticCase> cases = {
        {{1, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}, 0},
        {{2, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, 0},
        {{12, 30, 0, 0}, {12, 30, 0, 0}, {0, 0, 0, 0}, 0},
        {{0, 0, 0, 0}, {0, 0, 0, 86400000 + 7}, {0, 0, 0, 7}, -1},
        {{0, 0, 0, 2 * 86400000 + 9}, {0, 0, 0, 0}, {0, 0, 0, 9}, 2},
    };
    for (const auto& c : cases) {
        SimpleTime time = c.start;
        EXPECT_EQ(c.days, time.subtractTime(c.operand.getHour(), c.operand.getMinute(), c.operand.getSecond(),
                                            c.operand.getMillisecond()));
        EXPECT_EQ(c.expected, time) << time.format("%T.%X");
        EXPECT_EQ(c.expected, c.start - c.operand);
        SimpleTime compound = c.start;
        compound -= c.operand;
        EXPECT_EQ(c.expected, compound);
    }
}

TEST(SimpleTime, HugeMillisecondFieldsDoNotOverflow) {
    // 23:59:59 with millisecond 2^32 - 1 is 86399000 + 2^32 - 1, wrapped to 32 bits: 86398999.
    SimpleTime time(23, 59, 59, 0xFFFFFFFFu);
    EXPECT_EQ(86398999, time.getMillis());
    // Twice that is 172797998: one day and 86397998, i.e. 23:59:57.998.
    EXPECT_EQ(1, time.addTime(23, 59, 59, 0xFFFFFFFFu));
    // The result is written back as proper fields, so the subtraction below starts from
    // millisecond 998 and not from the huge field.
    expectTime(23, 59, 57, 998, time);
    // 86397998 - (2^31 - 1) = -2061085649: 23 days and 73885649 apart, i.e. 20:31:25.649.
    EXPECT_EQ(-23, time.subtractTime(0, 0, 0, 0x7FFFFFFFu));
    expectTime(20, 31, 25, 649, time);
}

TEST(SimpleTime, ParseReadsFromTheRight) {
    struct Case {
        const char* text;
        uint32_t hour, minute, second;
    };
    // Reading starts at the seconds, and what stands in front of the hour's digits is ignored,
    // such as a date or a "T". A sign is accepted because the parts are converted as numbers.
    const std::vector<Case> cases = {
        {"07:08:09", 7, 8, 9},     {"7:08:09", 7, 8, 9},
        {"T12:34:56", 12, 34, 56}, {"2022-03-23 12:34:56", 12, 34, 56},
        {"12:34:+5", 12, 34, 5},
    };
    for (const auto& c : cases) {
        // The start value has 500 ms so that the expected 0 shows that parse() clears the
        // milliseconds, which the text cannot contain.
        SimpleTime time(1, 1, 1, 500);
        time.parse(c.text);
        expectTime(c.hour, c.minute, c.second, 0, time);
    }
}

TEST(SimpleTime, ParseRejectsAnythingElseAndKeepsTheTime) {
    // Two colons are required, and blanks are not skipped: "1 2:34:56" fails on the hour and
    // "12:34:56 " on the seconds.
    for (const char* text :
         {"123456", "12:34", "12:34:", ":34:56", "", "ab:cd:ef", "1 2:34:56", "12:34:56 "}) {
        // All four fields differ from zero, so a partial write or a reset before the exception
        // would show.
        SimpleTime time(1, 2, 3, 4);
        EXPECT_THROW(time.parse(text), boost::bad_lexical_cast) << text;
        expectTime(1, 2, 3, 4, time);
    }
}

struct FormatCase {
    SimpleTime time;
    const char* pattern;
    const char* expected;
};

TEST(SimpleTime, FormatReplacesItsDirectives) {
    // On the twelve-hour clock hour 0 is 12 am, hour 12 is 12 pm and hour 13 is 01. %X pads to
    // three digits but does not cut a longer field. After "%%" the second percent sign still
    // starts a directive, and an unknown one such as %Z is left in place.
    const std::vector<FormatCase> cases = {
        {{0, 5, 9, 7}, "%r", "12:05:09 am"},
        {{0, 5, 9, 7}, "%X", "007"},
        {{12, 0, 0, 0}, "%p", "pm"},
        {{11, 59, 0, 0}, "%p", "am"},
        {{13, 0, 0, 0}, "%I", "01"},
        {{12, 0, 0, 0}, "%I", "12"},
        {{23, 4, 5, 0}, "%R", "23:04"},
        {{23, 4, 5, 0}, "%H-%M-%S", "23-04-05"},
        {{23, 4, 5, 0}, "%T|%T %%T %Z", "23:04:05|23:04:05 %23:04:05 %Z"},
        {{9, 8, 7, 1234}, "%X", "1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, c.time.format(c.pattern)) << c.pattern;
    }
    // The default text leaves out the 7 milliseconds.
    EXPECT_EQ("00:05:09", SimpleTime(0, 5, 9, 7).toString());
}

TEST(SimpleTime, NowComesFromOneClockReading) {
    // Just before a full second: two separate readings could pair the old second with a new
    // millisecond; one reading cannot.
    FixedClock fixed(LocalDateTime{2022, 3, 23, 14, 5, 9, 999});
    expectTime(14, 5, 9, 999, SimpleTime());
    SimpleTime time(0, 0, 0, 0);
    // Starting from zeros, all four fields have to change, so a component that setNow() forgot
    // would be noticed.
    time.setNow();
    expectTime(14, 5, 9, 999, time);
}

}  // namespace
}  // namespace xarc::util
