/*
 * Checks how version text is parsed into 16-bit parts, printed, changed and compared. Parsing
 * fills the parts and decides validity, printing and comparing look at the first four parts, and
 * parts set by number leave the version invalid. Most tests are tables that run one text through a
 * fresh Version.
 */
#include "utility/Version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace xarc::util {
namespace {

using ::testing::ElementsAreArray;

// The expected parts are padded with zeros to four places and grow beyond that when more numbers
// are read. A text is valid once four numbers were read.
struct ParseCase {
    const char* text;
    std::vector<uint16_t> parts;
    bool valid;
};

TEST(Version, ParseReadsNumbersBetweenAnyNonDigits) {
    // In "1.32768.3.4" reading stops at the second number, leaving one part and an invalid
    // version. 99999 comes after four good numbers, so that version stays valid. The last text is
    // split into pieces because a digit right after \xA4 would be taken into the hex escape.
    const std::vector<ParseCase> cases = {
        {"35, 5, 4, 0", {35, 5, 4, 0}, true},
        {"34.0.0.0", {34, 0, 0, 0}, true},
        {"1.2", {1, 2, 0, 0}, false},
        {"a1..2-3_4", {1, 2, 3, 4}, true},
        {"1.2.3.4.5", {1, 2, 3, 4, 5}, true},
        {"", {0, 0, 0, 0}, false},
        {"no numbers", {0, 0, 0, 0}, false},
        {"32767.0.0.1", {32767, 0, 0, 1}, true},
        // A number above the signed 16-bit range stops the reading.
        {"1.32768.3.4", {1, 0, 0, 0}, false},
        {"1.2.3.4.99999.6", {1, 2, 3, 4}, true},
        // Bytes of 0x80 and above are separators like any other non-digit.
        {"1\xC3\xA4"
         "2\xFF"
         "3.4",
         {1, 2, 3, 4},
         true},
    };
    for (const auto& c : cases) {
        Version version;
        EXPECT_EQ(c.valid, version.parse(c.text)) << c.text;
        EXPECT_EQ(c.valid, version.isValid()) << c.text;
        EXPECT_THAT(version.getParts(), ElementsAreArray(c.parts)) << c.text;
    }
}

TEST(Version, ConstructorsParseOrStoreParts) {
    EXPECT_TRUE(Version("2022, 3, 23, 1").isValid());
    EXPECT_TRUE(Version(std::string("1.2.3.4")).isValid());
    // The cast picks the const char* constructor; a null text gives an invalid version.
    EXPECT_FALSE(Version(static_cast<const char*>(nullptr)).isValid());
    // Stored parts do not count as parsed, so the version is invalid and yet has a text.
    const Version explicitParts(0, 0, 0, 1);
    EXPECT_FALSE(explicitParts.isValid());
    EXPECT_EQ("0, 0, 0, 1", explicitParts.toString());
}

TEST(Version, TextJoinsTheFirstFourParts) {
    EXPECT_EQ("35, 5, 4, 0", Version("35, 5, 4, 0").toString());
    EXPECT_EQ("34, 0, 0, 0", Version("34.0.0.0").toString());
    EXPECT_EQ("1, 2, 3, 4", Version("1.2.3.4.5").toString());
    EXPECT_EQ("", Version().toString());
    // The text is empty when the first four parts are zero, even though the fifth is 7.
    EXPECT_EQ("", Version("0.0.0.0.7").toString());
    std::ostringstream out;
    out << Version("1.2.3.4");
    EXPECT_EQ("1, 2, 3, 4", out.str());
}

TEST(Version, SetPartChangesOneOfTheFourPlaces) {
    Version version;
    version.setPart(0, 7);
    version.setPart(3, 9);
    version.setPart(4, 5);  // no fifth place to set
    EXPECT_EQ("7, 0, 0, 9", version.toString());
    EXPECT_FALSE(version.isValid());
}

struct CompareCase {
    const char* left;
    const char* right;
    int result;
};

TEST(Version, CompareDecidesByTheFirstDifferentPart) {
    const std::vector<CompareCase> cases = {
        {"2.10.0.0", "2.9.9.9", 1},  {"35.5.4.0", "35, 5, 4, 0", 0},
        {"1.2.3.4.5", "1.2.3.4", 0}, {"1.2.3", "1.2.3.1", -1},
        {"0.0.0.0", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, Version::compare(c.left, c.right)) << c.left << " vs " << c.right;
        // Swapping the sides must flip the sign.
        EXPECT_EQ(-c.result, Version::compare(c.right, c.left)) << c.right << " vs " << c.left;
    }
}

TEST(Version, OperatorsFollowCompare) {
    const Version low("2.9.9.9");
    const Version high("2.10.0.0");
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(low <= high);
    EXPECT_TRUE(high > low);
    EXPECT_TRUE(high >= low);
    EXPECT_TRUE(low != high);
    EXPECT_FALSE(low == high);
    EXPECT_TRUE(Version("35.5.4.0") == "35, 5, 4, 0");
}

TEST(Version, PartsAboveTheSignedRangeCompareAsNegative) {
    // Parts set directly may exceed 32767; they order as signed 16-bit values.
    Version large;
    // As a signed 16-bit value 40000 is 40000 - 65536 = -25536, which is below 1.
    large.setPart(0, 40000);
    EXPECT_TRUE(large < Version(1, 0, 0, 0));
}

TEST(Version, FactoriesAndPluginApiVersion) {
    EXPECT_EQ("35, 5, 4, 0", getProductVersion()->toString());
    EXPECT_EQ("2022, 3, 23, 1", getFileVersion()->toString());
    EXPECT_EQ("34.0.0.0", getPluginApiVersion());
}

}  // namespace
}  // namespace xarc::util
