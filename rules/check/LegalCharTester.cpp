#include "rules/check/LegalCharTester.h"

#include <cstddef>

#include "rules/base/Utf8Text.h"

namespace sarvekrules_42_0 {

LegalCharTester::LegalCharTester(const std::unordered_set<unsigned short>* erlaubteZeichen)
    : erlaubteZeichen(erlaubteZeichen) {}

bool LegalCharTester::test(const std::string& wert) const {
    std::size_t position = 0;
    while (position < wert.size()) {
        const std::size_t vorher = position;
        const unsigned short zeichen = decodeUtf8Char(position, wert);
        // The decoder stays on a sequence it rejects; a set holding its error
        // value must not make that loop for ever.
        if (position == vorher || erlaubteZeichen->count(zeichen) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace sarvekrules_42_0
