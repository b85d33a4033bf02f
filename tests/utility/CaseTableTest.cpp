/*
 * Checks the character table both as raw data and through its lookup functions. The table has two
 * parts: direct slots, where the index is the code point and gaps carry a marker, and a sorted
 * part from U+0218 to U+20AC that ends with the same marker. The first tests pin this layout,
 * which the lookup relies on; the later ones check case partners, Latin-9 codes, character classes
 * and the printed index.
 */
#include "utility/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace xarc::util {
namespace {

// Marks an unused direct slot as well as the terminator. As the largest 16-bit value it also sorts
// behind every real record.
constexpr uint16_t kOutside = 0xFFFF;

class CaseTableTest : public ::testing::Test {
protected:
    const CaseRecord* table = caseTable();
    const size_t size = caseTableSize();
};

TEST_F(CaseTableTest, HoldsThe481CharactersOfTheRepertoire) {
    size_t records = 0;
    for (size_t i = 0; i < size; ++i) {
        records += table[i].codePoint != kOutside;
    }
    EXPECT_EQ(records, 481u);
    // The sorted part holds 137 of the 481 records, which leaves 344 used direct slots; the final
    // 1 is the terminator.
    EXPECT_EQ(size, kCaseTableDirectSlots + 137 + 1);
}

TEST_F(CaseTableTest, DirectSlotsAreIndexedByCodePoint) {
    for (size_t i = 0; i < kCaseTableDirectSlots; ++i) {
        const CaseRecord& r = table[i];
        if (r.codePoint == kOutside) {
            EXPECT_EQ(r.majorClass, kMajorUnassigned) << i;
            EXPECT_EQ(r.minorClass, kMinorUnassigned) << i;
            EXPECT_EQ(r.casePartner, 0) << i;
        } else {
            EXPECT_EQ(r.codePoint, i);
        }
    }
}

TEST_F(CaseTableTest, SortedPartEndsWithTheTerminator) {
    // Starts at the second sorted record, as the first has only a direct slot before it, and stops
    // short of the terminator.
    for (size_t i = kCaseTableDirectSlots + 1; i + 1 < size; ++i) {
        EXPECT_LT(table[i - 1].codePoint, table[i].codePoint) << i;
    }
    EXPECT_EQ(table[kCaseTableDirectSlots].codePoint, 0x0218);
    EXPECT_EQ(table[size - 2].codePoint, 0x20AC);
    EXPECT_EQ(table[size - 1].codePoint, kOutside);
}

TEST_F(CaseTableTest, PartnersAreMutualExceptCapitalSharpS) {
    std::set<uint16_t> withoutPartner;
    for (size_t i = 0; i < size; ++i) {
        const CaseRecord& r = table[i];
        if (r.codePoint == kOutside || r.majorClass != kMajorLetter) {
            continue;
        }
        if (r.casePartner == 0) {
            withoutPartner.insert(r.codePoint);
            continue;
        }
        // The assertion ends the test before caseInfo is asked for a partner that has no record.
        ASSERT_TRUE(hasCaseRecord(r.casePartner)) << r.codePoint;
        // U+1E9E points to ß, which has no partner itself, so the way back cannot be checked for
        // it.
        if (r.codePoint != 0x1E9E) {
            EXPECT_EQ(caseInfo(r.casePartner).casePartner, r.codePoint) << r.codePoint;
        }
    }
    // U+01F0 belongs here because its capital takes two code points, which a single partner value
    // cannot hold.
    const std::set<uint16_t> expected = {0x00AA, 0x00B5, 0x00BA, 0x00DF, 0x0130,
                                         0x0131, 0x0138, 0x0149, 0x01F0, 0x1EAC};
    EXPECT_EQ(withoutPartner, expected);
    EXPECT_EQ(caseInfo(0x1E9E).casePartner, 0x00DF);
    EXPECT_EQ(caseInfo(0x00FF).casePartner, 0x0178);
    EXPECT_EQ(caseInfo(0x0178).casePartner, 0x00FF);
}

TEST_F(CaseTableTest, Latin9CodesFollowIso885915) {
    const struct {
        uint16_t codePoint;
        uint16_t byte;
    } specials[] = {{0x0152, 0xBC}, {0x0153, 0xBD}, {0x0160, 0xA6}, {0x0161, 0xA8},
                    {0x0178, 0xBE}, {0x017D, 0xB4}, {0x017E, 0xB8}, {0x20AC, 0xA4}};
    for (const auto& s : specials) {
        EXPECT_EQ(caseInfo(s.codePoint).inLatin9, 1) << s.codePoint;
        EXPECT_EQ(caseInfo(s.codePoint).latin9Byte, s.byte) << s.codePoint;
    }
    // These code points equal the eight byte values in the list above. Latin-9 gave those bytes to
    // other characters, so 0xA4 now means the euro sign, and U+00A4 keeps its record but has no
    // Latin-9 code.
    for (uint16_t replaced : {0x00A4, 0x00A6, 0x00A8, 0x00B4, 0x00B8, 0x00BC, 0x00BD, 0x00BE}) {
        EXPECT_TRUE(hasCaseRecord(replaced)) << replaced;
        EXPECT_EQ(caseInfo(replaced).inLatin9, 0) << replaced;
    }
    EXPECT_EQ(caseInfo('\t').inLatin9, 0);
    EXPECT_EQ(caseInfo('A').latin9Byte, 'A');
    EXPECT_EQ(caseInfo(0x00E4).latin9Byte, 0xE4);
    EXPECT_EQ(caseInfo(0x015E).inLatin9, 0);
}

TEST_F(CaseTableTest, ClassesFollowTheGeneralCategory) {
    // Major and minor class correspond to the two letters of the Unicode category: '7' is Nd,
    // while U+00B2 is No, a number but not a decimal digit.
    const struct {
        uint16_t codePoint;
        uint32_t major;
        uint32_t minor;
    } cases[] = {
        {'\n', kMajorControl, kMinorControl},           {' ', kMajorSeparator, kMinorSpace},
        {'7', kMajorNumber, kMinorDecimalDigit},        {0x00B2, kMajorNumber, kMinorOther},
        {'A', kMajorLetter, kMinorUpperCase},           {0x00DF, kMajorLetter, kMinorLowerCase},
        {'(', kMajorPunctuation, kMinorOpeningBracket}, {'-', kMajorPunctuation, kMinorDash},
        {'_', kMajorPunctuation, kMinorConnector},      {0x00AB, kMajorPunctuation, kMinorInitialQuote},
        {0x00BB, kMajorPunctuation, kMinorFinalQuote},  {'+', kMajorSymbol, kMinorMathSymbol},
        {0x20AC, kMajorSymbol, kMinorCurrencySymbol},   {'^', kMajorSymbol, kMinorModifierSymbol},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(caseInfo(c.codePoint).majorClass, c.major) << c.codePoint;
        EXPECT_EQ(caseInfo(c.codePoint).minorClass, c.minor) << c.codePoint;
    }
}

TEST_F(CaseTableTest, LookupOutsideTheRepertoire) {
    // The values probe edges of both parts: U+0217 lies just before the first sorted record,
    // U+20AD just behind the last. 0xFFFF equals the marker and must not be found as a record.
    for (uint16_t outside : {0x0000, 0x00A0, 0x00AD, 0x0108, 0x0217, 0x0302, 0x1E9F, 0x20AD, 0xFFFF}) {
        EXPECT_FALSE(hasCaseRecord(outside)) << outside;
    }
}

TEST_F(CaseTableTest, PrintCaseIndexListsEveryCodePoint) {
    ::testing::internal::CaptureStdout();
    printCaseIndex();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string entry = "0xffff, ";
    // Each entry is eight characters long, so this skips eight entries and reads those for U+0008
    // to U+000B.
    EXPECT_EQ(out.substr(8 * entry.size(), 4 * entry.size()), "0xffff, 0x0009, 0x000a, 0xffff, ");
    // U+0218 is the first sorted record, at index 0x200.
    EXPECT_NE(out.find("0x0200, "), std::string::npos);
    // One comma per code point from 0 to 0x20AC makes 8365. At 16 entries a row that gives 522
    // line breaks, and the last 13 entries end without one.
    EXPECT_EQ(std::count(out.begin(), out.end(), ','), 0x20AD);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), (0x20AC + 1) / 16);
}

}  // namespace
}  // namespace xarc::util
