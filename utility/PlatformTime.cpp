/*
 * Wraps the system clock and the C library's local-time conversions and zone data.
 */
#include "utility/Platform.h"

#include <mutex>

namespace xarc::util::platform {

std::timespec systemTime() {
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool localTime(std::time_t seconds, std::tm& out) {
    return localtime_r(&seconds, &out) != nullptr;
}

std::time_t makeLocalTime(std::tm& local) {
    local.tm_isdst = -1;  // let the zone rules decide
    return std::mktime(&local);
}

TimeZone localTimeZone() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { tzset(); });
    // timezone counts seconds west of UTC, so a zone one hour east has -3600 and gives -60.
    return TimeZone{timezone / 60, daylight};
}

}  // namespace xarc::util::platform
