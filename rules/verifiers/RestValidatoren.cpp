/*
 * Tests numbers by plain remainders, either of a leading part against the last two digits or of
 * the whole number. The length comes first in each method, as fixed places are read afterwards.
 */
#include "rules/verifiers/RestValidatoren.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"

namespace sarvekrules_42_0 {

using ustidnr::teil;

bool BelgienValidator::isValid(const std::string& s) const {
    if (s.size() != 10) {
        return false;
    }
    const auto erste = leseInt(teil(s, 0, 0));
    if (!erste || (*erste != 0 && *erste != 1)) {
        return false;
    }
    const auto a = leseInt(teil(s, 0, 7));
    const auto b = leseInt(teil(s, 8, 9));
    // A body of 00000100 leaves 3 and asks for 94; one divisible by 97 asks for 97, not 00.
    return a && b && *b == 97 - *a % 97;
}

bool LuxemburgValidator::isValid(const std::string& s) const {
    if (s.size() != 8) {
        return false;
    }
    const auto a = leseInt(teil(s, 0, 5));
    const auto b = leseInt(teil(s, 6, 7));
    return a && b && *a % 89 == *b;
}

bool SlowakeiValidator::isValid(const std::string& s) const {
    if (s.size() != 10) {
        return false;
    }
    const char dritte = s[2];
    if (dritte != '2' && dritte != '3' && dritte != '4' && dritte != '7' && dritte != '8' && dritte != '9') {
        return false;
    }
    if (!ustidnr::Ziffern(s).gueltig()) {
        return false;
    }
    // Ten digits exceed 32 bits.
    const auto n = leseLong(s);
    // The lower bound refuses a leading zero, which the remainder alone would let through.
    return n && *n >= 1000000000 && *n % 11 == 0;
}

}  // namespace sarvekrules_42_0
