/*
 * Checks a Cypriot number by computing its letter from the eight digits before it; numbers that
 * start with 12 are refused.
 */
#include "rules/verifiers/ZypernValidator.h"

#include "rules/verifiers/UstIdNrLesen.h"

namespace sarvekrules_42_0 {

bool ZypernValidator::isValid(const std::string& s) const {
    if (s.size() != 9) {
        return false;
    }
    const ustidnr::Ziffern d(ustidnr::teil(s, 0, 7));
    if (!d.gueltig() || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    // Applied to the first digit of each pair: "01234567" gives 2 + 8 + 14 + 22 = 46, and 46 % 26
    // = 20 is 'U'.
    static constexpr int abbildung[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int summe = 0;
    for (std::size_t i = 0; i < 8; i += 2) {
        summe += abbildung[d[i]] + d[i + 1];
    }
    return s[8] == 'A' + summe % 26;
}

}  // namespace sarvekrules_42_0
