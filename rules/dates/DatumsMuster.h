#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sarvekrules_42_0 {

class Regex;

// Reads and writes dates by patterns such as dd.MM.yyyy or
// yyyy-MM-dd'T'HH:mm:ss. The letters d, M, y, H, m and s stand for the date
// and time parts; every other character is a separator.

// The parts read from a value, by pattern letter.
using DatumsTeile = std::map<char, unsigned short>;

// Marks a part that the value does not give.
constexpr unsigned short FEHLT = 0xFFFF;

// The part letters in the order of their position in the pattern.
std::vector<char> findeMusterBuchstaben(const std::string& muster);

// The separator characters in pattern order.
std::vector<char> findeTrennzeichen(const std::string& muster);

// The full-match expression of a pattern, compiled anew.
Regex datePatternToRegex(const std::string& muster);

// The same expression from a process-wide cache; compiled once per pattern.
const Regex& cachedDatePatternRegex(const std::string& muster);

// The numbers of the value's digit groups; empty when the value does not
// fit the pattern or its separators differ from the pattern's.
void leseZahlengruppen(const std::string& wert, const std::string& muster,
                       std::vector<unsigned short>& zahlen);

// The parts of the value; empty when it does not fit the pattern.
DatumsTeile zerlegeWert(const std::string& wert, const std::string& muster);

// Whether the given parts can form a date and time (absent parts are fine).
bool isGueltigeDatumsTeile(const DatumsTeile& teile);
bool isGueltigerTag(unsigned short tag, unsigned short monat, unsigned short jahr);

// The Gregorian rule: divisible by 400, or by 4 and not by 100.
bool isSchaltjahr(int jahr);
// The length of a month (1 to 12), with 29 February in a leap year.
int tageImMonat(int monat, int jahr);

// The date and time of the parts, absent parts from 1970-01-01 00:00:00.
// Day, month and year throw the calendar's std::out_of_range; hours, minutes
// and seconds are not range-checked and carry over.
boost::posix_time::ptime dateFromParts(const DatumsTeile& teile);

// The date and time written in the pattern.
std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, const std::string& muster);

}  // namespace sarvekrules_42_0
