#include "rules/verifiers/LitauenValidator.h"

#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::gewichteteSumme;

bool LitauenValidator::isValid(const std::string& s) const {
    if (s.size() != 9 && s.size() != 12) {
        return false;
    }
    const ustidnr::Ziffern d(s);
    if (!d.gueltig()) {
        return false;
    }
    // The second list is tried whenever the first misses, so one body may
    // take two check digits.
    if (s.size() == 9) {
        if (d[7] != 1) {
            return false;
        }
        return gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8] ||
               gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10 == d[8];
    }
    if (d[10] != 1) {
        return false;
    }
    return gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11] ||
           gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d[11];
}

}  // namespace sarvekrules_42_0
