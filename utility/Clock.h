#pragma once

// The one source of "now" for the library. Tests fix it with FixedClock, so that everything
// that asks for today's date or the time of day sees the same chosen moment.

#include <cstdint>

namespace xarc::util {

// A moment as seconds and nanoseconds since 1970-01-01 00:00 UTC.
struct WallTime {
    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
};

// A moment in local time; month 1 to 12, day 1 to 31.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// One reading of the clock.
WallTime currentWallTime();
// One reading of the clock, in local time.
LocalDateTime currentLocalTime();

LocalDateTime toLocalDateTime(const WallTime& time);
WallTime toWallTime(const LocalDateTime& local);

// While it lives, the clock answers the given moment; the previous answer comes back after it.
class FixedClock {
public:
    explicit FixedClock(const WallTime& time);
    explicit FixedClock(const LocalDateTime& local);
    ~FixedClock();

    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    bool hadPrevious_ = false;
    WallTime previous_;
};

}  // namespace xarc::util
