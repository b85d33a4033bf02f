#include "utility/Scramble.h"

#include <cstddef>
#include <cstdint>

namespace xarc::util {

namespace {

constexpr uint8_t kSwapMask = 0x5A;
constexpr uint8_t kXorConstant = 0xC3;

// Exchanges the masked bits of the bytes at mirrored positions.
void swapMaskedBits(std::string& bytes) {
    const size_t n = bytes.size();
    for (size_t i = 0; i < n / 2; ++i) {
        const auto a = static_cast<uint8_t>(bytes[i]);
        const auto b = static_cast<uint8_t>(bytes[n - 1 - i]);
        bytes[i] = static_cast<char>((a & ~kSwapMask) | (b & kSwapMask));
        bytes[n - 1 - i] = static_cast<char>((b & ~kSwapMask) | (a & kSwapMask));
    }
}

uint8_t xorKey(size_t length) {
    return static_cast<uint8_t>(kXorConstant ^ (length & 0xFF));
}

}  // namespace

std::string scramble(const std::string& text) {
    std::string bytes = text;
    swapMaskedBits(bytes);
    const uint8_t key = xorKey(text.size());
    std::string out;
    out.reserve(2 * bytes.size());
    for (char c : bytes) {
        const uint8_t b = static_cast<uint8_t>(c) ^ key;
        const uint8_t low = b & 0x0F;
        const uint8_t high = b >> 4;
        out += static_cast<char>(((~low & 0x0F) << 4) | low);
        out += static_cast<char>((high << 4) | (~high & 0x0F));
    }
    return out;
}

std::string unscramble(const std::string& text) {
    if (text.empty() || text.size() % 2 != 0) {
        return {};
    }
    const size_t length = text.size() / 2;
    const uint8_t key = xorKey(length);
    std::string bytes;
    bytes.reserve(length);
    for (size_t i = 0; i < text.size(); i += 2) {
        const uint8_t low = static_cast<uint8_t>(text[i]) & 0x0F;
        const uint8_t high = static_cast<uint8_t>(text[i + 1]) >> 4;
        bytes += static_cast<char>(((high << 4) | low) ^ key);
    }
    swapMaskedBits(bytes);
    return bytes;
}

}  // namespace xarc::util
