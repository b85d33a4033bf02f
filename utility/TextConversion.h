#pragma once

// Values to texts and texts to values. Fractional numbers are written with a decimal comma
// and read with a comma or a point.

#include <cstdint>
#include <string>

namespace xarc::util {

// Decimal digits, '-' for negatives.
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
// "true" or "false".
std::string toString(bool value);
// 4 significant digits: 3.14159f gives "3,142".
std::string toString(float value);
// 13 significant digits.
std::string toString(double value);
// 16 upper-case hexadecimal digits.
std::string toString(const void* value);
// A text is not a pointer: without this, a literal would print its address.
std::string toString(const char* value) = delete;

// Zero-filled to two digits per byte of the type.
std::string toHex(unsigned char value, bool upperCase);
std::string toHex(unsigned short value, bool upperCase);
std::string toHex(unsigned int value, bool upperCase);
std::string toHex(unsigned long value, bool upperCase);
std::string toHex(unsigned long long value, bool upperCase);

// Strict parsers: they throw boost::bad_lexical_cast. fromString stores the value read in value
// and returns it; the text must be one number in the "C" notation to its very end.
float fromString(const std::string& text, float& value);
double fromString(const std::string& text, double& value);
// "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0" in any case.
bool parseBool(const std::string& text);
// Trimmed, '+' dropped, and a comma read as the decimal point.
double parseDouble(const std::string& text);
float parseFloat(const std::string& text);

// defaultValue when the text does not convert.
bool toBool(const std::string& text, bool defaultValue);
double toDouble(const std::string& text, double defaultValue);
float toFloat(const std::string& text, float defaultValue);
// Integers take the text unchanged: an optional sign and digits, nothing else.
int toInt(const std::string& text, int defaultValue);
// Kept to the 32-bit range so that texts read alike on every platform.
long toLong(const std::string& text, long defaultValue);
unsigned int toUInt(const std::string& text, unsigned int defaultValue);
int64_t toInt64(const std::string& text, int64_t defaultValue);
uint64_t toUInt64(const std::string& text, uint64_t defaultValue);

// Lenient conversions: false or 0 for a text that is no such value.
bool isTrueText(const std::string& text);
// Read in the global locale.
double toDoubleOrZero(const std::string& text);
float toFloatOrZero(const std::string& text);
// The fraction of a decimal text is cut off; values beyond the range saturate.
int64_t toInt64OrZero(const std::string& text);

}  // namespace xarc::util
