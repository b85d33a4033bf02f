/*
 * Exercises the Base64 decoder in its appending, returning and raw-buffer forms. Bad input shows
 * in two ways: a character outside the alphabet makes the result false while decoding goes on,
 * whereas an incomplete group throws.
 */
#include "utility/Base64.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace xarc::util {
namespace {

const char* const kLengthError = "Invalid source, size is not a multiple of 4";

// The message must match exactly; an exception of another type passes through and fails the
// calling test.
void expectRuntimeError(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

TEST(Base64Test, DecodesGroupsAndPadding) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TW\r\nFu", "Man"},
        {"\nTWFu\r\nTWFu\r\n", "ManMan"},
        {"AAEC/w==", std::string("\x00\x01\x02\xFF", 4)},
        {"+/+/", "\xFB\xFF\xBF"},
    };
    for (const auto& c : cases) {
        // Decoding appends, so earlier content has to survive: "TQ==" gives "prefixM".
        std::string out = "prefix";
        EXPECT_TRUE(base64Decode(c.text, out)) << c.text;
        EXPECT_EQ(out, "prefix" + c.bytes) << c.text;
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, CharactersOutsideTheAlphabetOnlyClearTheFlag) {
    // The foreign character still fills its place in the group of four, so three bytes come out.
    for (const char* text : {"TW u", "TW\x80u", "TW\xFFu", "TW-u"}) {
        std::string out;
        EXPECT_FALSE(base64Decode(text, out)) << text;
        EXPECT_EQ(out.size(), 3u) << text;
    }
}

TEST(Base64Test, IncompleteGroupsThrow) {
    // Line breaks do not count towards a group but spaces do: "TWFuA\r\n" has five characters and
    // "TWFu TWFu" nine.
    for (const char* text : {"TWF", "TWFuA\r\n", "T", "TWFu TWFu"}) {
        std::string out = "kept";
        expectRuntimeError([&] { base64Decode(text, out); }, kLengthError);
        EXPECT_EQ(out, "kept") << text;
    }
}

TEST(Base64Test, NullDataIsValidAndEmpty) {
    std::string out;
    EXPECT_TRUE(base64Decode(nullptr, 4, out));
    EXPECT_EQ(out, "");
}

TEST(Base64Test, DecodedSize) {
    EXPECT_EQ(base64DecodedSize(0), 0u);
    EXPECT_EQ(base64DecodedSize(8), 6u);
    expectRuntimeError([] { base64DecodedSize(6); }, kLengthError);
}

TEST(Base64Test, RawDecodingIntoABuffer) {
    // Six characters, four without the line break: the buffer gets three bytes, and the padding
    // leaves two of them written.
    const std::string text = "TW\r\nE=";
    std::vector<unsigned char> buffer(base64DecodedSize(4));
    EXPECT_EQ(base64DecodeRaw(buffer.data(), text.data(), text.size()), 2u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 2), "Ma");
    EXPECT_EQ(base64DecodeRaw(buffer.data(), "", 0), 0u);
    expectRuntimeError([&] { base64DecodeRaw(nullptr, "TWFu", 4); }, "Invalid parameter");
    expectRuntimeError([&] { base64DecodeRaw(buffer.data(), nullptr, 4); }, "Invalid parameter");
    expectRuntimeError([&] { base64DecodeRaw(buffer.data(), "TWF", 3); }, kLengthError);
}

}  // namespace
}  // namespace xarc::util
