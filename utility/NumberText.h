#pragma once

// Number texts with the decimal comma. Every function trims WHITESPACE first.

#include <cstddef>
#include <string>

namespace xarc::util {

// Without one leading '+' or '-' (trimmed again).
std::string stripSign(const std::string& text);
// stripSign, "0" when nothing is left.
std::string unsignedDigits(const std::string& text);
// "-" for a negative text, then unsignedDigits.
std::string normalizeInteger(const std::string& text);
// Sign kept as "-", "0" put before a leading non-digit (",5" gives "0,5").
std::string normalizeDecimal(const std::string& text);
// Sign as normalizeInteger, leading zeros removed ("-00,5" gives "-0,5").
std::string normalizeNumber(const std::string& text);

std::string zeroPadUnsigned(const std::string& text, size_t width);
// "-5" with 3 gives "-005".
std::string zeroPad(const std::string& text, size_t width);

// Digits and at most one comma behind an optional sign.
bool isDecimalNumber(const std::string& text);
bool isInteger(const std::string& text);
bool hasTwoDecimals(const std::string& text);
int sumDigits(const std::string& text);

// value with the given number of decimals and a decimal comma; at most 255 characters.
std::string formatDecimal(double value, int decimals);
// '.' between groups of three digits of the integer part; throws std::out_of_range when empty.
std::string groupThousands(const std::string& text);

}  // namespace xarc::util
