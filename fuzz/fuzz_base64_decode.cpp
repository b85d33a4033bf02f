// Base64 decoding over any bytes: the length error exactly when the
// characters other than CR and LF do not fill whole groups of four, the
// validity flag exactly when one of them is outside the alphabet, all three
// forms giving the same bytes; and the input itself, encoded here and
// decoded again, comes back unchanged, with or without line breaks.
#include "utility/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using xarc::util::base64Decode;

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The encoder that the library does not have: RFC 4648, '=' padding, a CR LF
// after every lineLength characters when lineLength is not 0.
std::string encode(const std::string& bytes, std::size_t lineLength) {
    std::string text;
    const auto put = [&](char c) {
        if (lineLength != 0 && !text.empty() && text.size() % (lineLength + 2) == lineLength) {
            text += "\r\n";
        }
        text += c;
    };
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            put(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=');
        }
    }
    return text;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void decodesTo(const std::string& text, const std::string& bytes) {
    std::string out;
    check(base64Decode(text, out));
    check(out == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string clean;
    bool inAlphabet = true;
    for (const char c : input) {
        if (c != '\r' && c != '\n') {
            clean += c;
            inAlphabet = inAlphabet && (c == '=' || (c != '\0' && std::strchr(kAlphabet, c) != nullptr));
        }
    }
    const bool wholeGroups = clean.size() % 4 == 0;

    // Appended behind what out holds already.
    std::string out = "prefix";
    bool valid = false;
    try {
        valid = base64Decode(input, out);
        check(wholeGroups);
    } catch (const std::runtime_error&) {
        check(!wholeGroups);
    }
    if (wholeGroups) {
        check(valid == inAlphabet);
        check(out.compare(0, 6, "prefix") == 0);
        const std::string bytes = out.substr(6);
        check(bytes.size() <= clean.size() / 4 * 3);
        check(base64Decode(input) == bytes);
        std::vector<unsigned char> raw(xarc::util::base64DecodedSize(clean.size()) + 1, 0xA5);
        const std::size_t length = xarc::util::base64DecodeRaw(raw.data(), input.data(), input.size());
        check(length == bytes.size() && std::memcmp(raw.data(), bytes.data(), length) == 0);
        // Nothing written beyond the room the size function names.
        check(raw.back() == 0xA5);
    }

    decodesTo(encode(input, 0), input);
    decodesTo(encode(input, 76), input);
    return 0;
}
