/*
 * Checks that the current time can be pinned for a scope and that wall time and local time convert
 * into each other. A FixedClock replaces the source behind currentWallTime and currentLocalTime
 * until it is destroyed, so its lifetime bounds the effect. The conversion cases start from a
 * local noon turned into wall time, so no expected second count depends on the machine's time
 * zone.
 */
#include "utility/Clock.h"

#include <gtest/gtest.h>

namespace xarc::util {
namespace {

void expectSameLocal(const LocalDateTime& expected, const LocalDateTime& actual) {
    EXPECT_EQ(expected.year, actual.year);
    EXPECT_EQ(expected.month, actual.month);
    EXPECT_EQ(expected.day, actual.day);
    EXPECT_EQ(expected.hour, actual.hour);
    EXPECT_EQ(expected.minute, actual.minute);
    EXPECT_EQ(expected.second, actual.second);
    EXPECT_EQ(expected.millisecond, actual.millisecond);
}

TEST(Clock, FixedLocalTimeIsAnsweredBack) {
    const LocalDateTime moment{2022, 3, 23, 14, 5, 9, 7};
    FixedClock fixed(moment);
    expectSameLocal(moment, currentLocalTime());
    expectSameLocal(moment, toLocalDateTime(currentWallTime()));
}

TEST(Clock, FixedWallTimeKeepsItsNanoseconds) {
    FixedClock fixed(WallTime{1000000000, 123456789});
    const WallTime now = currentWallTime();
    EXPECT_EQ(1000000000, now.seconds);
    EXPECT_EQ(123456789u, now.nanoseconds);
    // Local time cuts to whole milliseconds: 123456789 ns gives 123.
    EXPECT_EQ(123, currentLocalTime().millisecond);
}

TEST(Clock, NestedFixedClocksRestoreTheOuterOne) {
    {
        FixedClock outer(WallTime{100, 0});
        {
            FixedClock inner(WallTime{200, 0});
            EXPECT_EQ(200, currentWallTime().seconds);
        }
        EXPECT_EQ(100, currentWallTime().seconds);
    }
    // Back on the real clock: some time after 2020-01-01.
    EXPECT_GT(currentWallTime().seconds, 1577836800);
}

TEST(Clock, MillisecondsCarryIntoSeconds) {
    const WallTime base = toWallTime(LocalDateTime{2022, 3, 23, 12, 0, 0, 0});
    // 2500 ms is split into two whole seconds and 500 ms, stored as 500000000 ns.
    const WallTime later = toWallTime(LocalDateTime{2022, 3, 23, 12, 0, 0, 2500});
    EXPECT_EQ(base.seconds + 2, later.seconds);
    EXPECT_EQ(500000000u, later.nanoseconds);
    // A negative count borrows a second, because nanoseconds are unsigned: -1 ms becomes one
    // second less plus 999 ms.
    const WallTime earlier = toWallTime(LocalDateTime{2022, 3, 23, 12, 0, 0, -1});
    EXPECT_EQ(base.seconds - 1, earlier.seconds);
    EXPECT_EQ(999000000u, earlier.nanoseconds);
}

// The conversion is kept per second: within one second only the milliseconds move, and the
// next second, or one far off, is converted anew.
TEST(Clock, LocalTimeFollowsEverySecondAndMillisecond) {
    const WallTime mittag = toWallTime(LocalDateTime{2022, 3, 23, 12, 0, 0, 0});
    expectSameLocal(LocalDateTime{2022, 3, 23, 12, 0, 0, 0}, toLocalDateTime(mittag));
    expectSameLocal(LocalDateTime{2022, 3, 23, 12, 0, 0, 999},
                    toLocalDateTime(WallTime{mittag.seconds, 999000000}));
    expectSameLocal(LocalDateTime{2022, 3, 23, 12, 0, 1, 0},
                    toLocalDateTime(WallTime{mittag.seconds + 1, 0}));
    // 86401 seconds are one day and one second; the expected hour holds if the local zone changes
    // no clock between the two noons.
    expectSameLocal(LocalDateTime{2022, 3, 24, 12, 0, 1, 0},
                    toLocalDateTime(WallTime{mittag.seconds + 86401, 0}));
    // Going back to the first second shows that the kept conversion of the later one is not
    // reused.
    expectSameLocal(LocalDateTime{2022, 3, 23, 12, 0, 0, 0}, toLocalDateTime(mittag));
}

}  // namespace
}  // namespace xarc::util
