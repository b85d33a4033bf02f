#include "utility/SimpleTime.h"

#include "utility/Clock.h"
#include "utility/NumberText.h"
#include "utility/StringUtil.h"

#include <boost/lexical_cast.hpp>

#include <cstdlib>

namespace xarc::util {

namespace {

constexpr int64_t kMillisPerHour = 3600000;
constexpr int64_t kMillisPerMinute = 60000;

std::string padded(uint32_t value, size_t width) {
    return zeroPad(std::to_string(value), width);
}

uint32_t twelveHour(uint32_t hour) {
    if (hour == 0) {
        return 12;
    }
    return (hour >= 13 && hour <= 23) ? hour - 12 : hour;
}

}  // namespace

SimpleTime::SimpleTime() {
    setNow();
}

SimpleTime::SimpleTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

void SimpleTime::setNow() {
    const LocalDateTime now = currentLocalTime();
    hour_ = static_cast<uint32_t>(now.hour);
    minute_ = static_cast<uint32_t>(now.minute);
    second_ = static_cast<uint32_t>(now.second);
    millisecond_ = static_cast<uint32_t>(now.millisecond);
}

uint32_t SimpleTime::getSeconds() const {
    const uint32_t hour = hour_ > 23 ? 0 : hour_;
    const uint32_t minute = minute_ > 59 ? 0 : minute_;
    const uint32_t second = second_ > 59 ? 0 : second_;
    return hour * 3600 + minute * 60 + second;
}

int32_t SimpleTime::getMillis() const {
    // Computed unsigned and read as signed 32 bits, as a huge millisecond field wraps.
    return static_cast<int32_t>(getSeconds() * 1000u + millisecond_);
}

void SimpleTime::setFromMillis(int64_t ms) {
    if (ms < 0 || ms >= MILLIS_PER_DAY) {
        ms = 0;
    }
    hour_ = static_cast<uint32_t>(ms / kMillisPerHour);
    minute_ = static_cast<uint32_t>(ms % kMillisPerHour / kMillisPerMinute);
    second_ = static_cast<uint32_t>(ms % kMillisPerMinute / 1000);
    millisecond_ = static_cast<uint32_t>(ms % 1000);
}

void SimpleTime::setFromSeconds(int64_t seconds) {
    const bool inDay = seconds >= 0 && seconds < MILLIS_PER_DAY / 1000;
    setFromMillis(inDay ? seconds * 1000 : 0);
}

int SimpleTime::addTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond) {
    const int64_t total = int64_t{getMillis()} + SimpleTime(hour, minute, second, millisecond).getMillis();
    const int64_t days = total / MILLIS_PER_DAY;
    setFromMillis(total - days * MILLIS_PER_DAY);
    return static_cast<int>(days);
}

int SimpleTime::subtractTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond) {
    const int64_t difference =
        int64_t{getMillis()} - SimpleTime(hour, minute, second, millisecond).getMillis();
    const int64_t distance = std::llabs(difference);
    const int64_t days = distance / MILLIS_PER_DAY;
    setFromMillis(distance - days * MILLIS_PER_DAY);
    return static_cast<int>(difference < 0 ? -days : days);
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    result += other;
    return result;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    result -= other;
    return result;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    addTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtractTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

bool SimpleTime::operator==(const SimpleTime& other) const {
    return getMillis() == other.getMillis();
}
bool SimpleTime::operator!=(const SimpleTime& other) const {
    return getMillis() != other.getMillis();
}
bool SimpleTime::operator<(const SimpleTime& other) const {
    return getMillis() < other.getMillis();
}
bool SimpleTime::operator<=(const SimpleTime& other) const {
    return getMillis() <= other.getMillis();
}
bool SimpleTime::operator>(const SimpleTime& other) const {
    return getMillis() > other.getMillis();
}
bool SimpleTime::operator>=(const SimpleTime& other) const {
    return getMillis() >= other.getMillis();
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    const std::string secondText = takeLastToken(rest, COLON);
    const std::string minuteText = takeLastToken(rest, COLON);
    const std::string hourText = right(rest, 2);
    const int second = boost::lexical_cast<int>(secondText);
    const int minute = boost::lexical_cast<int>(minuteText);
    const int hour = boost::lexical_cast<int>(hourText);
    hour_ = static_cast<uint32_t>(hour);
    minute_ = static_cast<uint32_t>(minute);
    second_ = static_cast<uint32_t>(second);
    millisecond_ = 0;
}

std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hour = padded(hour_, 2);
    const std::string hour12 = padded(twelveHour(hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    const std::string meridiem = hour_ < 12 ? "am" : "pm";
    std::string text = pattern;
    text = replaceAll(text, "%H", hour);
    text = replaceAll(text, "%I", hour12);
    text = replaceAll(text, "%M", minute);
    text = replaceAll(text, "%p", meridiem);
    text = replaceAll(text, "%r", hour12 + COLON + minute + COLON + second + " " + meridiem);
    text = replaceAll(text, "%R", hour + COLON + minute);
    text = replaceAll(text, "%S", second);
    text = replaceAll(text, "%T", hour + COLON + minute + COLON + second);
    text = replaceAll(text, "%X", padded(millisecond_, 3));
    return text;
}

std::string SimpleTime::toString() const {
    return format("%T");
}

}  // namespace xarc::util
