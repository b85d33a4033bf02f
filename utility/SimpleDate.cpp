#include "utility/SimpleDate.h"

#include "utility/Clock.h"
#include "utility/NumberText.h"
#include "utility/StringUtil.h"

#include <boost/lexical_cast.hpp>

#include <limits>

namespace xarc::util {

namespace {

constexpr int kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

int monthLength(int month, int64_t year) {
    const bool leap = year >= 1 && year <= std::numeric_limits<int>::max() &&
                      SimpleDate::isLeapYear(static_cast<int>(year));
    return kMonthLengths[leap ? 1 : 0][month - 1];
}

// Day number of January 1 of year; 64-bit so that any int year stays in range.
int64_t firstDayOfYear(int64_t year) {
    const int64_t before = year - 1;
    return 365 * before + before / 4 - before / 100 + before / 400 + 1;
}

// Days before month (1 to 12) of year.
int64_t daysBeforeMonthInYear(int month, int64_t year) {
    int64_t days = 0;
    for (int m = 1; m < month; ++m) {
        days += monthLength(m, year);
    }
    return days;
}

int64_t daysBeforeMonthOf(int64_t month, int64_t year) {
    if (month < 2) {
        return 0;
    }
    // Months beyond December run on into the following years (month 13 is January of the next).
    const int64_t years = (month - 1) / 12;
    const int inYear = static_cast<int>((month - 1) % 12) + 1;
    return firstDayOfYear(year + years) - firstDayOfYear(year) + daysBeforeMonthInYear(inYear, year + years);
}

std::string padded(int value, size_t width) {
    return zeroPad(std::to_string(value), width);
}

}  // namespace

SimpleDate::SimpleDate() {
    setToday();
}

SimpleDate::SimpleDate(int year, int month, int day) {
    setYear(year);
    setMonth(month);
    setDay(day);
}

void SimpleDate::setToday() {
    const LocalDateTime now = currentLocalTime();
    year_ = now.year;
    month_ = now.month;
    day_ = now.day;
}

bool SimpleDate::isLeapYear(int year) {
    if (year < 1) {
        return false;
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int64_t SimpleDate::daysBeforeMonth(int month, int year) {
    return daysBeforeMonthOf(month, year);
}

int64_t SimpleDate::dayNumber(int year, int month, int day) {
    return firstDayOfYear(year) - 1 + daysBeforeMonthOf(month, year) + day;
}

int64_t SimpleDate::millisOf(int year, int month, int day) {
    // Beyond about 290 million years the milliseconds leave the 64-bit range: saturate.
    const int64_t days = dayNumber(year, month, day);
    int64_t millis = 0;
    if (__builtin_mul_overflow(days, MILLIS_PER_DAY, &millis)) {
        return days < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return millis;
}

int64_t SimpleDate::dayNumber() const {
    return dayNumber(year_, month_, day_);
}

int64_t SimpleDate::getMillis() const {
    return millisOf(year_, month_, day_);
}

int SimpleDate::getDayOfYear() const {
    return static_cast<int>(daysBeforeMonthOf(month_, year_) + day_);
}

void SimpleDate::setFromMillis(int64_t ms) {
    setFromDayNumber(ms / MILLIS_PER_DAY);
}

void SimpleDate::setFromDayNumber(int64_t days) {
    // Estimate by the mean length of a year (146097 days in 400 years), then correct.
    int64_t year = (days - 1) / 146097 * 400 + ((days - 1) % 146097) * 400 / 146097 + 1;
    while (firstDayOfYear(year) > days) {
        --year;
    }
    while (firstDayOfYear(year + 1) <= days) {
        ++year;
    }
    const int64_t dayOfYear = days - firstDayOfYear(year) + 1;
    int month = 1;
    while (month < 12 && daysBeforeMonthInYear(month, year) + monthLength(month, year) < dayOfYear) {
        ++month;
    }
    year_ = static_cast<int>(year);
    month_ = month;
    day_ = static_cast<int>(dayOfYear - daysBeforeMonthInYear(month, year));
}

void SimpleDate::addDays(int days) {
    setFromDayNumber(dayNumber() + days);
}

void SimpleDate::subtractDays(int days) {
    setFromDayNumber(dayNumber() - days);
}

void SimpleDate::addDate(int year, int month, int day) {
    setFromDayNumber(dayNumber() + dayNumber(year, month, day));
}

void SimpleDate::subtractDate(int year, int month, int day) {
    setFromDayNumber(dayNumber() - dayNumber(year, month, day));
}

SimpleDate SimpleDate::operator+(int days) const {
    SimpleDate result(*this);
    result.addDays(days);
    return result;
}

SimpleDate SimpleDate::operator-(int days) const {
    SimpleDate result(*this);
    result.subtractDays(days);
    return result;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate result(*this);
    result += other;
    return result;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate result(*this);
    result -= other;
    return result;
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    addDate(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtractDate(other.year_, other.month_, other.day_);
    return *this;
}

// The day number orders exactly as the millisecond value and cannot overflow.
bool SimpleDate::operator==(const SimpleDate& other) const {
    return dayNumber() == other.dayNumber();
}
bool SimpleDate::operator!=(const SimpleDate& other) const {
    return dayNumber() != other.dayNumber();
}
bool SimpleDate::operator<(const SimpleDate& other) const {
    return dayNumber() < other.dayNumber();
}
bool SimpleDate::operator<=(const SimpleDate& other) const {
    return dayNumber() <= other.dayNumber();
}
bool SimpleDate::operator>(const SimpleDate& other) const {
    return dayNumber() > other.dayNumber();
}
bool SimpleDate::operator>=(const SimpleDate& other) const {
    return dayNumber() >= other.dayNumber();
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    const std::string dayText = takeToken(rest, DOT[0]);
    const std::string monthText = takeToken(rest, DOT[0]);
    const int day = boost::lexical_cast<int>(dayText);
    const int month = boost::lexical_cast<int>(monthText);
    const int year = boost::lexical_cast<int>(rest);
    year_ = year;
    month_ = month;
    day_ = day;
}

std::string SimpleDate::format(const std::string& pattern) const {
    std::string text = pattern;
    text = replaceAll(text, "%C", padded(year_ / 100, 2));
    text = replaceAll(text, "%d", padded(day_, 2));
    text = replaceAll(text, "%D", padded(day_, 2) + DOT + padded(month_, 2) + DOT + padded(year_ % 100, 2));
    text = replaceAll(text, "%e", std::to_string(month_));
    text = replaceAll(text, "%F", padded(day_, 2) + DOT + padded(month_, 2) + DOT + padded(year_, 4));
    text = replaceAll(text, "%m", padded(month_, 2));
    text = replaceAll(text, "%y", padded(year_ % 100, 2));
    text = replaceAll(text, "%Y", padded(year_, 4));
    return text;
}

std::string SimpleDate::toString() const {
    return format("%F");
}

}  // namespace xarc::util
