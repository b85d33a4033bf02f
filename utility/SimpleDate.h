#pragma once

#include <cstdint>
#include <string>

namespace xarc::util {

// A calendar date of the proleptic Gregorian calendar. The fields are stored as given (no
// check); comparison and arithmetic go through the linear day number, so an invalid date such
// as 2022-02-29 equals the date with the same day number (2022-03-01).
class SimpleDate {
public:
    static constexpr int64_t MILLIS_PER_DAY = 86400000;

    // Today in local time (see Clock.h).
    SimpleDate();
    SimpleDate(int year, int month, int day);
    virtual ~SimpleDate() = default;

    void setToday();

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }

    // Day number times MILLIS_PER_DAY.
    int64_t getMillis() const;
    int getDayOfYear() const;
    // Sets the real calendar date of day number ms / MILLIS_PER_DAY.
    void setFromMillis(int64_t ms);

    // 0001-01-01 has day number 1.
    static int64_t dayNumber(int year, int month, int day);
    static int64_t millisOf(int year, int month, int day);
    static bool isLeapYear(int year);
    // Days of the months before month in year; 0 for months below 2.
    static int64_t daysBeforeMonth(int month, int year);

    void addDays(int days);
    void subtractDays(int days);
    // Moves by the other date's whole day count (adding 0001-01-03 moves three days on).
    void addDate(int year, int month, int day);
    void subtractDate(int year, int month, int day);

    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    bool operator==(const SimpleDate& other) const;
    bool operator!=(const SimpleDate& other) const;
    bool operator<(const SimpleDate& other) const;
    bool operator<=(const SimpleDate& other) const;
    bool operator>(const SimpleDate& other) const;
    bool operator>=(const SimpleDate& other) const;

    // Reads day.month.year; throws boost::bad_lexical_cast (date unchanged) when a part is no
    // integer.
    void parse(const std::string& text);
    // Replaces %C %d %D %e %F %m %y %Y (in that order); %e is the month, %F is dd.mm.yyyy.
    std::string format(const std::string& pattern) const;
    // The %F form.
    std::string toString() const;

private:
    int64_t dayNumber() const;
    void setFromDayNumber(int64_t days);

    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

}  // namespace xarc::util
