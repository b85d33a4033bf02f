#pragma once

// The current time as seconds and microseconds since 1970, in the manner of gettimeofday.

#include <sys/time.h>
#include <cstdint>

namespace xarc::util {

// 100-nanosecond intervals since 1601-01-01 UTC, split in two 32-bit halves.
struct FileTime {
    uint32_t lowDateTime = 0;
    uint32_t highDateTime = 0;
};

// Fills time (when set) from the clock of Clock.h and zone (when set) with the minutes west of
// UTC and the daylight-saving flag; returns 0.
int getTimeOfDay(timeval* time, struct timezone* zone);
// fileTime as seconds and microseconds since 1970; nothing happens when a pointer is null.
int fileTimeToTimeval(timeval* time, const FileTime* fileTime);

}  // namespace xarc::util
