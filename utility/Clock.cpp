#include "utility/Clock.h"
#include "utility/NeverDestroyed.h"

#include "utility/Platform.h"

#include <atomic>
#include <mutex>

namespace xarc::util {

namespace {

struct ClockOverride {
    std::mutex mutex;
    // Read without the lock first, so that the unfixed clock costs no lock.
    std::atomic<bool> fixed{false};
    WallTime time;
};

// Never destroyed: globals of other units may ask for the time while the process ends.
ClockOverride& clockOverride() {
    static NeverDestroyed<ClockOverride> instance;
    return instance.get();
}

}  // namespace

WallTime currentWallTime() {
    ClockOverride& state = clockOverride();
    if (state.fixed.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.fixed.load(std::memory_order_relaxed)) {
            return state.time;
        }
    }
    const std::timespec now = platform::systemTime();
    return WallTime{static_cast<int64_t>(now.tv_sec), static_cast<uint32_t>(now.tv_nsec)};
}

LocalDateTime currentLocalTime() {
    return toLocalDateTime(currentWallTime());
}

LocalDateTime toLocalDateTime(const WallTime& time) {
    // The same second gives the same local time: each thread keeps its last conversion, as
    // the date checks ask for the year many times a second.
    thread_local bool cached = false;
    thread_local int64_t cachedSeconds = 0;
    thread_local std::tm cachedLocal{};
    if (!cached || cachedSeconds != time.seconds) {
        std::tm converted{};
        if (!platform::localTime(static_cast<std::time_t>(time.seconds), converted)) {
            return LocalDateTime{};
        }
        cached = true;
        cachedSeconds = time.seconds;
        cachedLocal = converted;
    }
    const std::tm& local = cachedLocal;
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(time.nanoseconds / 1000000);
    return result;
}

WallTime toWallTime(const LocalDateTime& local) {
    std::tm broken{};
    broken.tm_year = local.year - 1900;
    broken.tm_mon = local.month - 1;
    broken.tm_mday = local.day;
    broken.tm_hour = local.hour;
    broken.tm_min = local.minute;
    // Milliseconds beyond 0 to 999 carry into the seconds, which mktime normalises.
    int millisecond = local.millisecond % 1000;
    broken.tm_sec = local.second + local.millisecond / 1000;
    if (millisecond < 0) {
        millisecond += 1000;
        --broken.tm_sec;
    }
    const std::time_t seconds = platform::makeLocalTime(broken);
    return WallTime{static_cast<int64_t>(seconds), static_cast<uint32_t>(millisecond) * 1000000u};
}

FixedClock::FixedClock(const WallTime& time) {
    ClockOverride& state = clockOverride();
    std::lock_guard<std::mutex> lock(state.mutex);
    hadPrevious_ = state.fixed.load(std::memory_order_relaxed);
    previous_ = state.time;
    state.time = time;
    state.fixed.store(true, std::memory_order_release);
}

FixedClock::FixedClock(const LocalDateTime& local) : FixedClock(toWallTime(local)) {}

FixedClock::~FixedClock() {
    ClockOverride& state = clockOverride();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.time = previous_;
    state.fixed.store(hadPrevious_, std::memory_order_release);
}

}  // namespace xarc::util
