#include "utility/TimeOfDay.h"

#include "utility/Clock.h"
#include "utility/Platform.h"

namespace xarc::util {

namespace {

// 1970-01-01 in 100-nanosecond intervals since 1601-01-01.
constexpr uint64_t kUnixEpochAsFileTime = 116444736000000000ULL;
constexpr int64_t kMicrosPerSecond = 1000000;

FileTime toFileTime(const WallTime& time) {
    const uint64_t ticks =
        kUnixEpochAsFileTime + static_cast<uint64_t>(time.seconds) * 10000000ULL + time.nanoseconds / 100;
    return FileTime{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
}

}  // namespace

int getTimeOfDay(timeval* time, struct timezone* zone) {
    if (time != nullptr) {
        const FileTime now = toFileTime(currentWallTime());
        fileTimeToTimeval(time, &now);
    }
    if (zone != nullptr) {
        const platform::TimeZone local = platform::localTimeZone();
        zone->tz_minuteswest = static_cast<int>(local.minutesWest);
        zone->tz_dsttime = local.daylight;
    }
    return 0;
}

int fileTimeToTimeval(timeval* time, const FileTime* fileTime) {
    if (time == nullptr || fileTime == nullptr) {
        return 0;
    }
    const uint64_t ticks = (static_cast<uint64_t>(fileTime->highDateTime) << 32) | fileTime->lowDateTime;
    // Signed microseconds, so that a time before 1970 does not wrap.
    const int64_t micros = ticks >= kUnixEpochAsFileTime
                               ? static_cast<int64_t>((ticks - kUnixEpochAsFileTime) / 10)
                               : -static_cast<int64_t>((kUnixEpochAsFileTime - ticks + 9) / 10);
    int64_t seconds = micros / kMicrosPerSecond;
    int64_t rest = micros % kMicrosPerSecond;
    if (rest < 0) {
        rest += kMicrosPerSecond;
        --seconds;
    }
    time->tv_sec = static_cast<time_t>(seconds);
    time->tv_usec = static_cast<suseconds_t>(rest);
    return 0;
}

}  // namespace xarc::util
