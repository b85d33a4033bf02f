#include "utility/Utf8.h"

namespace xarc::util {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Continuation bytes that follow this lead byte; -1 for a byte that cannot start a character.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 2;
    }
    return -1;
}

}  // namespace

uint16_t decodeUtf8Char(size_t& position, const std::string& text) {
    if (position >= text.size()) {
        position = std::string::npos;
        return kNoChar;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    const int following = continuationCount(lead);
    if (following == 0) {
        ++position;
        return lead;
    }
    if (following < 0 || text.size() - position <= static_cast<size_t>(following)) {
        ++position;
        return kNoChar;
    }
    uint32_t value = lead & (following == 1 ? 0x1F : 0x0F);
    for (int i = 1; i <= following; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuation(byte)) {
            ++position;
            return kNoChar;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    position += following + 1;
    return static_cast<uint16_t>(value);
}

void encodeUtf8Char(std::string& out, uint16_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

size_t nextCharPos(size_t position, const std::string& text) {
    if (position >= text.size()) {
        return std::string::npos;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    const int following = continuationCount(lead);
    return position + 1 + (following > 0 ? following : 0);
}

size_t prevCharPos(size_t position, const std::string& text) {
    if (position == std::string::npos || position > text.size()) {
        position = text.size();
    }
    if (position == 0) {
        return std::string::npos;
    }
    auto byteAt = [&](size_t back) { return static_cast<unsigned char>(text[position - back]); };
    if (position >= 2 && continuationCount(byteAt(2)) == 1) {
        return position - 2;
    }
    if (position >= 3 && continuationCount(byteAt(3)) == 2) {
        return position - 3;
    }
    return position - 1;
}

size_t charCount(const std::string& text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) {
        if (decodeUtf8Char(position, text) == kNoChar) {
            return text.size();
        }
    }
    return count;
}

bool isValidUtf8(const std::string& text) {
    size_t ignored = 0;
    return isValidUtf8(text, ignored);
}

bool isValidUtf8(const std::string& text, size_t& position) {
    for (size_t i = 0; i < text.size();) {
        const int following = continuationCount(static_cast<unsigned char>(text[i]));
        if (following < 0) {
            position = i;
            return false;
        }
        for (int k = 1; k <= following; ++k) {
            if (i + k >= text.size()) {
                position = text.size() - 1;
                return false;
            }
            if (!isContinuation(static_cast<unsigned char>(text[i + k]))) {
                position = i + k;
                return false;
            }
        }
        i += following + 1;
    }
    return true;
}

}  // namespace xarc::util
