/*
 * Checks Austrian, Italian and Swedish VAT numbers in the same way: fix the length, read the
 * digits, then compare the check digit with zehnerErgaenzung of a doppelSumme over the digits
 * before it. Digits are indexed only after gueltig() holds.
 */
#include "rules/verifiers/DoppelsummenValidatoren.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::doppelSumme;
using ustidnr::teil;
using ustidnr::zehnerErgaenzung;
using ustidnr::Ziffern;

bool AustriaValidator::isValid(const std::string& s) const {
    if (s.size() != 9 || s[0] != 'U') {
        return false;
    }
    // Both bounds of teil are inclusive: 1 to 8 gives eight digits, so e[7] is the check digit.
    const Ziffern e(teil(s, 1, 8));
    return e.gueltig() && e[7] == zehnerErgaenzung(doppelSumme(e, 7, true) + 4);
}

bool ItalienValidator::isValid(const std::string& s) const {
    if (s.size() != 11) {
        return false;
    }
    // The office code in positions 7 to 9.
    const auto o = leseInt(teil(s, 7, 9));
    // 0 and 101 to 119 are refused, for example.
    if (!o || !((*o >= 1 && *o <= 100) || *o == 120 || *o == 121 || *o == 888 || *o == 999)) {
        return false;
    }
    const Ziffern d(s);
    return d.gueltig() && d[10] == zehnerErgaenzung(doppelSumme(d, 10, true));
}

bool SchwedenValidator::isValid(const std::string& s) const {
    if (s.size() != 12) {
        return false;
    }
    const Ziffern d(teil(s, 0, 9));
    if (!d.gueltig() || d[9] != zehnerErgaenzung(doppelSumme(d, 9, false))) {
        return false;
    }
    // The last two characters stand outside the check sum and must read as 1.
    const auto suffix = leseInt(teil(s, 10, 11));
    return suffix && *suffix == 1;
}

}  // namespace sarvekrules_42_0
