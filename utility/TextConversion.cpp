#include "utility/TextConversion.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "utility/CaseConversion.h"
#include "utility/NumberText.h"
#include "utility/StringUtil.h"

namespace xarc::util {

namespace {

const std::string& decimalComma() {
    static const std::string comma = ",";
    return comma;
}

const std::string& decimalPoint() {
    static const std::string point = ".";
    return point;
}

// A stream that writes in the "C" locale and throws only when it is out of memory.
class CStream : public std::ostringstream {
public:
    CStream() {
        imbue(std::locale::classic());
        exceptions(std::ios::badbit);
    }
};

template <typename T>
std::string digitsOf(T value) {
    CStream out;
    out << value;
    return out.str();
}

template <typename T>
std::string fractionalOf(T value, int significantDigits) {
    CStream out;
    out << std::setprecision(significantDigits) << value;
    return replaceAll(out.str(), decimalPoint(), decimalComma());
}

template <typename T>
std::string hexOf(T value, bool upperCase) {
    CStream out;
    out << std::hex << std::setfill('0') << std::setw(2 * sizeof(T))
        << (upperCase ? std::uppercase : std::nouppercase) << static_cast<unsigned long long>(value);
    return out.str();
}

template <typename T>
[[noreturn]] void rejectText() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

// Reads the whole text as a T in the "C" locale.
template <typename T>
T readStrict(const std::string& text) {
    if (text.empty() ||
        !(isDigit(static_cast<unsigned char>(text.front())) || text.front() == '+' || text.front() == '-')) {
        rejectText<T>();
    }
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    if (!(in >> value) || in.peek() != std::char_traits<char>::eof()) {
        rejectText<T>();
    }
    return value;
}

// A decimal text with the comma as a text the "C" locale reads.
std::string pointDecimal(const std::string& text) {
    return replaceAll(normalizeDecimal(text), decimalComma(), decimalPoint());
}

template <typename T>
T castOr(const std::string& text, T defaultValue) {
    T value{};
    return boost::conversion::try_lexical_convert(text, value) ? value : defaultValue;
}

template <typename Parse, typename T>
T parsedOr(Parse parse, const std::string& text, T defaultValue) {
    try {
        return parse(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

// A signed decimal text (no '+') as int64_t, saturated at the range ends.
int64_t saturatedInt64(const std::string& text) {
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return !text.empty() && text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                                    : std::numeric_limits<int64_t>::max();
    }
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::string toString(short value) {
    return digitsOf(value);
}

std::string toString(unsigned short value) {
    return digitsOf(value);
}

std::string toString(int value) {
    return digitsOf(value);
}

std::string toString(unsigned int value) {
    return digitsOf(value);
}

std::string toString(long value) {
    return digitsOf(value);
}

std::string toString(unsigned long value) {
    return digitsOf(value);
}

std::string toString(long long value) {
    return digitsOf(value);
}

std::string toString(unsigned long long value) {
    return digitsOf(value);
}

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(float value) {
    return fractionalOf(value, 4);
}

std::string toString(double value) {
    return fractionalOf(value, 13);
}

std::string toString(const void* value) {
    return hexOf(reinterpret_cast<uintptr_t>(value), true);
}

std::string toHex(unsigned char value, bool upperCase) {
    return hexOf(value, upperCase);
}

std::string toHex(unsigned short value, bool upperCase) {
    return hexOf(value, upperCase);
}

std::string toHex(unsigned int value, bool upperCase) {
    return hexOf(value, upperCase);
}

std::string toHex(unsigned long value, bool upperCase) {
    return hexOf(value, upperCase);
}

std::string toHex(unsigned long long value, bool upperCase) {
    return hexOf(value, upperCase);
}

float fromString(const std::string& text, float& value) {
    value = readStrict<float>(text);
    return value;
}

double fromString(const std::string& text, double& value) {
    value = readStrict<double>(text);
    return value;
}

bool parseBool(const std::string& text) {
    const std::string lower = toLower(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") {
        return false;
    }
    rejectText<bool>();
}

// One reader for every global locale: the "C" locale stream accepts what lexical_cast accepts
// once the comma has become a point.
double parseDouble(const std::string& text) {
    return readStrict<double>(pointDecimal(text));
}

float parseFloat(const std::string& text) {
    return readStrict<float>(pointDecimal(text));
}

bool toBool(const std::string& text, bool defaultValue) {
    return parsedOr(parseBool, text, defaultValue);
}

double toDouble(const std::string& text, double defaultValue) {
    return parsedOr(parseDouble, text, defaultValue);
}

float toFloat(const std::string& text, float defaultValue) {
    return parsedOr(parseFloat, text, defaultValue);
}

int toInt(const std::string& text, int defaultValue) {
    return castOr<int>(text, defaultValue);
}

long toLong(const std::string& text, long defaultValue) {
    int32_t value = 0;
    return boost::conversion::try_lexical_convert(text, value) ? value : defaultValue;
}

unsigned int toUInt(const std::string& text, unsigned int defaultValue) {
    return castOr<unsigned int>(text, defaultValue);
}

int64_t toInt64(const std::string& text, int64_t defaultValue) {
    return castOr<int64_t>(text, defaultValue);
}

uint64_t toUInt64(const std::string& text, uint64_t defaultValue) {
    return castOr<uint64_t>(text, defaultValue);
}

bool isTrueText(const std::string& text) {
    const std::string lower = toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || text == "1";
}

double toDoubleOrZero(const std::string& text) {
    if (!isDecimalNumber(text) && !isInteger(text)) {
        return 0.0;
    }
    std::istringstream in(replaceAll(normalizeDecimal(text), decimalComma(), localeDecimalPoint()));
    double value = 0.0;
    return in >> value ? value : 0.0;
}

float toFloatOrZero(const std::string& text) {
    const double value = toDoubleOrZero(text);
    // Narrowing a value beyond the float range is undefined; give the infinity it stands for.
    if (std::fabs(value) > FLT_MAX) {
        const float infinity = std::numeric_limits<float>::infinity();
        return std::signbit(value) ? -infinity : infinity;
    }
    return static_cast<float>(value);
}

int64_t toInt64OrZero(const std::string& text) {
    if (isInteger(text)) {
        return saturatedInt64(normalizeInteger(text));
    }
    if (isDecimalNumber(text)) {
        return saturatedInt64(normalizeInteger(substringBefore(trim(text, WHITESPACE), ",")));
    }
    return 0;
}

}  // namespace xarc::util
