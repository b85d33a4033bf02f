/*
 * Checks the conversion of 64-bit FILETIME tick counts to timeval, and that the time-of-day call
 * follows the clock in use. The second test constructs a FixedClock first and expects its time
 * back, cut to microseconds.
 */
#include "utility/TimeOfDay.h"

#include "utility/Clock.h"

#include <gtest/gtest.h>

namespace xarc::util {
namespace {

FileTime fileTimeOf(uint64_t ticks) {
    return FileTime{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
}

TEST(TimeOfDay, FileTimeCountsFrom1601InTenthsOfMicroseconds) {
    struct Case {
        uint64_t ticks;
        long seconds;
        long micros;
    };
    // A tick is 100 ns, so 1234567 ticks are 123456.7 microseconds, cut to 123456. Ten ticks
    // before 1970 give -1 s plus 999999: the microseconds stay non-negative.
    const Case cases[] = {
        {116444736000000000ULL, 0, 0},
        {116444736000000000ULL + 10000000ULL * 1647993600 + 1234567, 1647993600, 123456},
        {116444736000000000ULL - 10, -1, 999999},
        {0, -11644473600L, 0},
    };
    for (const auto& c : cases) {
        timeval time{};
        const FileTime fileTime = fileTimeOf(c.ticks);
        EXPECT_EQ(0, fileTimeToTimeval(&time, &fileTime));
        EXPECT_EQ(c.seconds, time.tv_sec) << c.ticks;
        EXPECT_EQ(c.micros, time.tv_usec) << c.ticks;
    }
    // Null arguments still return 0 and write nothing.
    timeval untouched{7, 8};
    EXPECT_EQ(0, fileTimeToTimeval(&untouched, nullptr));
    EXPECT_EQ(7, untouched.tv_sec);
    EXPECT_EQ(0, fileTimeToTimeval(nullptr, nullptr));
}

TEST(TimeOfDay, GetTimeOfDayFollowsTheClock) {
    FixedClock fixed(WallTime{1647993600, 123456789});
    timeval time{};
    struct timezone zone {};
    EXPECT_EQ(0, getTimeOfDay(&time, &zone));
    EXPECT_EQ(1647993600, time.tv_sec);
    EXPECT_EQ(123456, time.tv_usec);
    // Minutes count westward, so UTC+14 is -840 and UTC-12 is 720.
    EXPECT_GE(zone.tz_minuteswest, -14 * 60);
    EXPECT_LE(zone.tz_minuteswest, 12 * 60);
    EXPECT_EQ(0, getTimeOfDay(nullptr, nullptr));
}

}  // namespace
}  // namespace xarc::util
