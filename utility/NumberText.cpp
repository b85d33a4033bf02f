#include "utility/NumberText.h"

#include <algorithm>
#include <cstdio>

#include "utility/StringUtil.h"

namespace xarc::util {

namespace {

constexpr size_t kMaxFormattedLength = 255;

bool isNegative(const std::string& trimmed) {
    return !trimmed.empty() && trimmed.front() == '-';
}

bool startsWithDigit(const std::string& text) {
    return !text.empty() && isDigit(static_cast<unsigned char>(text.front()));
}

}  // namespace

std::string stripSign(const std::string& text) {
    std::string trimmed = trim(text, WHITESPACE);
    if (!trimmed.empty() && (trimmed.front() == '+' || trimmed.front() == '-')) {
        return trim(trimmed.substr(1), WHITESPACE);
    }
    return trimmed;
}

std::string unsignedDigits(const std::string& text) {
    std::string digits = stripSign(text);
    return digits.empty() ? "0" : digits;
}

std::string normalizeInteger(const std::string& text) {
    return (isNegative(trim(text, WHITESPACE)) ? "-" : "") + unsignedDigits(text);
}

std::string normalizeDecimal(const std::string& text) {
    const std::string trimmed = trim(text, WHITESPACE);
    if (trimmed.empty()) {
        return {};
    }
    const std::string digits = stripSign(trimmed);
    return (isNegative(trimmed) ? "-" : "") + (startsWithDigit(digits) ? digits : "0" + digits);
}

std::string normalizeNumber(const std::string& text) {
    std::string digits = unsignedDigits(text);
    if (digits.front() == '0') {
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.empty() || digits.front() == ',') {
            digits.insert(0, "0");
        }
    }
    return (isNegative(trim(text, WHITESPACE)) ? "-" : "") + digits;
}

std::string zeroPadUnsigned(const std::string& text, size_t width) {
    const std::string digits = unsignedDigits(text);
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

std::string zeroPad(const std::string& text, size_t width) {
    return (isNegative(trim(text, WHITESPACE)) ? "-" : "") + zeroPadUnsigned(text, width);
}

bool isDecimalNumber(const std::string& text) {
    if (trim(text, WHITESPACE).empty()) {
        return false;
    }
    const std::string digits = stripSign(text);
    const bool digitsOrComma = std::all_of(digits.begin(), digits.end(), [](char c) {
        return c == ',' || isDigit(static_cast<unsigned char>(c));
    });
    return digitsOrComma && countChar(digits, ',') <= 1;
}

bool isInteger(const std::string& text) {
    const std::string digits = stripSign(text);
    return !digits.empty() && isAllDigits(digits);
}

bool hasTwoDecimals(const std::string& text) {
    const std::string trimmed = trim(text, WHITESPACE);
    return isDecimalNumber(text) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

int sumDigits(const std::string& text) {
    int sum = 0;
    for (char c : text) {
        if (isDigit(static_cast<unsigned char>(c))) {
            sum += c - '0';
        }
    }
    return sum;
}

std::string formatDecimal(double value, int decimals) {
    // Bounded: a value that needs more room is cut, never written past the buffer.
    char buffer[kMaxFormattedLength + 1];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (written < 0) {
        return {};
    }
    std::string out(buffer, std::min(static_cast<size_t>(written), kMaxFormattedLength));
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string groupThousands(const std::string& text) {
    const char first = text.at(0);
    const bool signed_ = first == '+' || first == '-';
    std::string number = signed_ ? text.substr(1) : text;
    if (number.size() < 3) {
        return text;
    }
    const size_t comma = number.rfind(',');
    size_t groupEnd = comma == std::string::npos ? number.size() : comma;
    while (groupEnd > 3) {
        groupEnd -= 3;
        number.insert(groupEnd, ".");
    }
    return signed_ ? first + number : number;
}

}  // namespace xarc::util
