#pragma once

// The table of the 481 characters the library knows (a Latin repertoire with its ISO-8859-15
// codes): character classes and case partners.

#include <cstddef>
#include <cstdint>

namespace xarc::util {

enum MajorClass : uint32_t {
    kMajorControl = 0,
    kMajorNumber = 2,
    kMajorPunctuation = 4,
    kMajorLetter = 5,
    kMajorSymbol = 8,
    kMajorSeparator = 14,
    kMajorUnassigned = 20,
};

enum MinorClass : uint32_t {
    kMinorOther = 0,
    kMinorControl = 1,
    kMinorDecimalDigit = 3,
    kMinorUpperCase = 6,
    kMinorLowerCase = 7,
    kMinorModifierSymbol = 9,
    kMinorMathSymbol = 10,
    kMinorInitialQuote = 11,
    kMinorFinalQuote = 12,
    kMinorCurrencySymbol = 13,
    kMinorSpace = 15,
    kMinorOpeningBracket = 16,
    kMinorClosingBracket = 17,
    kMinorDash = 18,
    kMinorConnector = 19,
    kMinorUnassigned = 20,
};

struct CaseRecord {
    uint16_t codePoint;  // 0xFFFF: outside the repertoire
    uint32_t majorClass;
    uint32_t minorClass;
    uint16_t latin9Byte;  // 0 when ISO-8859-15 has no code
    uint16_t inLatin9;
    uint16_t casePartner;  // 0 when none
};

// The last character of the repertoire: lookups for case and ISO-8859-15 go no further.
constexpr uint16_t kLastTableCharacter = 0x20AC;
// Combining marks that stay with the letter before them (D, L, M, N with circumflex, J with caron).
constexpr uint16_t kCombiningCircumflex = 0x0302;
constexpr uint16_t kCombiningCaron = 0x030C;

// Slots indexed directly by code point; sorted records and a terminator follow.
constexpr size_t kCaseTableDirectSlots = 0x200;

const CaseRecord* caseTable();
size_t caseTableSize();

// The character's record; one with code point 0xFFFF when it is outside the repertoire.
const CaseRecord& caseInfo(uint16_t character);
inline bool hasCaseRecord(uint16_t character) {
    return caseInfo(character).codePoint != 0xFFFF;
}

// Writes the record index of every code point up to U+20AC to standard output.
void printCaseIndex();

}  // namespace xarc::util
