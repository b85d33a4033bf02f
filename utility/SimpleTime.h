#pragma once

#include <cstdint>
#include <string>

namespace xarc::util {

// A time of day with millisecond resolution. The fields are stored as given; in the millisecond
// value an hour above 23, a minute or a second above 59 counts as 0.
class SimpleTime {
public:
    static constexpr int64_t MILLIS_PER_DAY = 86400000;

    // Now in local time (see Clock.h), all fields from one clock reading.
    SimpleTime();
    SimpleTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond);
    virtual ~SimpleTime() = default;

    void setNow();

    uint32_t getHour() const { return hour_; }
    uint32_t getMinute() const { return minute_; }
    uint32_t getSecond() const { return second_; }
    uint32_t getMillisecond() const { return millisecond_; }
    void setHour(uint32_t hour) { hour_ = hour; }
    void setMinute(uint32_t minute) { minute_ = minute; }
    void setSecond(uint32_t second) { second_ = second; }
    void setMillisecond(uint32_t millisecond) { millisecond_ = millisecond; }

    int32_t getMillis() const;
    uint32_t getSeconds() const;
    // A value outside 0 to MILLIS_PER_DAY - 1 sets all fields to 0.
    void setFromMillis(int64_t ms);
    void setFromSeconds(int64_t seconds);

    // Adds and wraps at midnight; returns the whole days of the sum.
    int addTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond);
    // Becomes the distance between the two times (no wrap); returns the whole days of the
    // difference, negative when the other time was later.
    int subtractTime(uint32_t hour, uint32_t minute, uint32_t second, uint32_t millisecond);

    // The day carry is dropped.
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const;
    bool operator!=(const SimpleTime& other) const;
    bool operator<(const SimpleTime& other) const;
    bool operator<=(const SimpleTime& other) const;
    bool operator>(const SimpleTime& other) const;
    bool operator>=(const SimpleTime& other) const;

    // Reads H:M:S from the right (the hour is the last two characters before the minute);
    // throws boost::bad_lexical_cast (time unchanged) when a part is no integer.
    void parse(const std::string& text);
    // Replaces %H %I %M %p %r %R %S %T %X (in that order).
    std::string format(const std::string& pattern) const;
    // The %T form.
    std::string toString() const;

private:
    uint32_t millisecond_ = 0;
    uint32_t second_ = 0;
    uint32_t minute_ = 0;
    uint32_t hour_ = 0;
};

}  // namespace xarc::util
