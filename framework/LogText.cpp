#include "framework/LogText.h"

#include <charconv>

namespace xarc::zuv2 {

namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

std::string escapeForLog(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && !isControl(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    if (first == text.size()) {
        return text;
    }
    static const char hex[] = "0123456789ABCDEF";
    std::string out(text, 0, first);
    for (std::size_t i = first; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isControl(c)) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

void appendDecimal(std::string& out, unsigned long long value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // With a length: the iterator form of append builds a temporary string.
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace xarc::zuv2
