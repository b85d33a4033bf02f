#include "rules/verifiers/IrlandValidator.h"

#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::teil;
using ustidnr::Ziffern;

namespace {

// 'A' to 'V' count 1 to 22 and 'W' 0; any other character matches no remainder.
bool istPruefbuchstabe(char c, int rest) {
    if (c == 'W') {
        return rest == 0;
    }
    return c >= 'A' && c <= 'V' && rest == c - 'A' + 1;
}

int summe(const Ziffern& d) {
    return ustidnr::gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2});
}

}  // namespace

bool IrlandValidator::isValid(const std::string& s) const {
    if (s.size() == 8 && istGrossbuchstabe(s[1])) {
        // The old form: a letter second; the first digit moves to the end.
        const char neu[] = {'0', s[2], s[3], s[4], s[5], s[6], s[0]};
        const Ziffern d(std::string_view(neu, sizeof neu));
        return d.gueltig() && istPruefbuchstabe(s[7], summe(d) % 23);
    }
    if (s.size() == 8 && istZiffer(s[1])) {
        const Ziffern d(teil(s, 0, 6));
        return d.gueltig() && istPruefbuchstabe(s[7], summe(d) % 23);
    }
    if (s.size() == 9) {
        const Ziffern d(teil(s, 0, 6));
        if (!d.gueltig() || s[8] < 'A' || s[8] > 'I') {
            return false;
        }
        const int v = s[8] - 'A' + 1;
        return istPruefbuchstabe(s[7], (summe(d) + 9 * v) % 23);
    }
    return false;
}

}  // namespace sarvekrules_42_0
