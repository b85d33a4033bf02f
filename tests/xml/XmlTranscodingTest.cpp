/*
 * Converts text between UTF-8 and Xerces' 16-bit XMLCh through a shared transcoder, and checks
 * what each error mode does when a conversion fails.
 */
#include "utility/xml/XmlTranscoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace xarc::util::xml;

class XmlTranscodingTest : public testing::Test {
protected:
    std::shared_ptr<xercesc::XMLTranscoder> utf8 = makeTranscoder(TranscoderEncoding::Utf8);
};

TEST_F(XmlTranscodingTest, ConvertsBothWays) {
    ASSERT_TRUE(utf8);
    // The literal is split because the "e" would otherwise be read as a further hex digit of \x9F.
    const std::string text =
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    const XmlChBuffer wide = transcodeToXmlCh(text, utf8);
    EXPECT_EQ(transcodeToString(wide.get(), utf8, TranscodeErrorMode::Throw), text);
    // The length counts XMLCh units, not bytes: three units become four bytes here, since the last
    // one needs two.
    EXPECT_EQ(transcodeToString(wide.get(), 3, utf8, TranscodeErrorMode::Throw), "Gr\xC3\xBC");
}

TEST_F(XmlTranscodingTest, EmptyInputsGiveEmptyTexts) {
    const XMLCh text[] = {'a', 0};
    EXPECT_EQ(transcodeToString(text, 0, utf8, TranscodeErrorMode::Throw), "");
    EXPECT_EQ(transcodeToString(nullptr, utf8, TranscodeErrorMode::Throw), "");
    // Even empty text yields a buffer with a terminator, so reading element 0 is valid.
    EXPECT_EQ(transcodeToXmlCh("", utf8).get()[0], 0);
}

TEST_F(XmlTranscodingTest, UnconvertibleTextFollowsTheMode) {
    // A high surrogate without its partner at the end cannot become UTF-8.
    const XMLCh broken[] = {'A', 0xFC, 'B', 0xD800, 0};
    // The fallback works on the whole text once conversion fails: 0xFC also turns into "?",
    // although UTF-8 could hold it.
    EXPECT_EQ(transcodeToString(broken, utf8, TranscodeErrorMode::AsciiFallback), "A?B?");
    EXPECT_EQ(transcodeToString(broken, 4, utf8, TranscodeErrorMode::AsciiFallback), "A?B?");
    // This mode drops the convertible "A" and "B" as well.
    EXPECT_EQ(transcodeToString(broken, utf8, TranscodeErrorMode::Empty), "");
    try {
        transcodeToString(broken, utf8, TranscodeErrorMode::Throw);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 matches just at the start, making this a prefix test.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transkodieren von Unicode: \"", 0), 0u)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("\" Fehlercode: "), std::string::npos) << e.what();
    }
}

}  // namespace
