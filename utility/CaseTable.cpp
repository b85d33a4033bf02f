#include "utility/CaseTable.h"

#include <cstdio>

namespace xarc::util {

namespace {

size_t caseIndex(uint16_t character) {
    if (character < kCaseTableDirectSlots) {
        return character;
    }
    const CaseRecord* table = caseTable();
    size_t index = kCaseTableDirectSlots;
    while (table[index].codePoint != 0xFFFF && table[index].codePoint != character) {
        ++index;
    }
    return index;
}

}  // namespace

const CaseRecord& caseInfo(uint16_t character) {
    return caseTable()[caseIndex(character)];
}

void printCaseIndex() {
    for (uint32_t character = 0; character <= kLastTableCharacter; ++character) {
        const size_t index = caseIndex(static_cast<uint16_t>(character));
        const bool known = caseTable()[index].codePoint != 0xFFFF;
        std::printf("0x%04x, ", known ? static_cast<unsigned>(index) : 0xFFFFu);
        if (character % 16 == 15) {
            std::printf("\n");
        }
    }
}

}  // namespace xarc::util
