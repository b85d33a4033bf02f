#include "utility/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace xarc::util {

namespace {

constexpr uint8_t kInvalid = 255;
constexpr uint8_t kPadding = 64;

constexpr std::array<uint8_t, 128> makeTable() {
    std::array<uint8_t, 128> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<uint8_t>(i);
        table['a' + i] = static_cast<uint8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i) {
        table['0' + i] = static_cast<uint8_t>(52 + i);
    }
    table['+'] = 62;
    table['/'] = 63;
    table['='] = kPadding;
    return table;
}

constexpr std::array<uint8_t, 128> kTable = makeTable();

// Indexed by the unsigned byte: a byte of 0x80 or more is invalid, never out of bounds.
uint8_t valueOf(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < kTable.size() ? kTable[byte] : kInvalid;
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

[[noreturn]] void throwLengthError() {
    throw std::runtime_error("Invalid source, size is not a multiple of 4");
}

// The characters without line breaks; throws when they do not fill whole groups.
std::string groupsOf(const char* source, size_t length) {
    std::string clean;
    clean.reserve(length);
    std::copy_if(source, source + length, std::back_inserter(clean), [](char c) { return !isLineBreak(c); });
    if (clean.size() % 4 != 0) {
        throwLengthError();
    }
    return clean;
}

// Decodes whole groups of four into destination, three bytes each, and returns the number of
// bytes that count: the caller cuts the bytes that the padding produced.
size_t decodeGroups(const std::string& groups, unsigned char* destination, bool& valid) {
    size_t count = 0;
    for (size_t i = 0; i < groups.size(); i += 4) {
        const uint8_t a = valueOf(groups[i]);
        const uint8_t b = valueOf(groups[i + 1]);
        const uint8_t c = valueOf(groups[i + 2]);
        const uint8_t d = valueOf(groups[i + 3]);
        if (a == kInvalid || b == kInvalid || c == kInvalid || d == kInvalid) {
            valid = false;
        }
        unsigned char* out = destination + i / 4 * 3;
        out[0] = static_cast<unsigned char>((a << 2) | ((b >> 4) & 3));
        out[1] = static_cast<unsigned char>((b << 4) | ((c >> 2) & 15));
        out[2] = static_cast<unsigned char>(((c & 3) << 6) | (d & 63));
        count += 3;
        if (d == kPadding) {
            --count;
            if (c == kPadding) {
                --count;
            }
        }
    }
    return count;
}

}  // namespace

std::string base64Decode(const std::string& text) {
    std::string out;
    base64Decode(text, out);
    return out;
}

bool base64Decode(const std::string& text, std::string& out) {
    return base64Decode(text.data(), text.size(), out);
}

bool base64Decode(const char* data, size_t length, std::string& out) {
    if (data == nullptr) {
        return true;
    }
    const std::string groups = groupsOf(data, length);
    std::string decoded(groups.size() / 4 * 3, '\0');
    bool valid = true;
    decoded.resize(decodeGroups(groups, reinterpret_cast<unsigned char*>(decoded.data()), valid));
    out += decoded;
    return valid;
}

size_t base64DecodedSize(size_t length) {
    if (length % 4 != 0) {
        throwLengthError();
    }
    return length / 4 * 3;
}

size_t base64DecodeRaw(unsigned char* destination, const char* source, size_t length) {
    if (destination == nullptr || source == nullptr) {
        throw std::runtime_error("Invalid parameter");
    }
    const std::string groups = groupsOf(source, length);
    bool ignored = true;
    return decodeGroups(groups, destination, ignored);
}

}  // namespace xarc::util
