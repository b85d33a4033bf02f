/*
 * Accepts a twelve-character number by one of two checks: a weighted sum by 11 over the leading
 * digits, or a remainder by 97 over the whole text. The suffix in the last two places must be
 * nonzero for both.
 */
#include "rules/verifiers/NiederlandeValidator.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

namespace {

bool istMitGewichteterSumme(const std::string& s) {
    const ustidnr::Ziffern d(ustidnr::teil(s, 0, 8));
    if (!d.gueltig()) {
        return false;
    }
    const int r = ustidnr::gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // A remainder of 10 is no digit, so such a number can pass only by the other check.
    return r != 10 && s[9] == 'B' && d[8] == r;
}

// "NL" and the number as digits (letters 10 to 35, '+' 36, '*' 37) leave 1
// modulo 97; the digits are folded in as they come.
bool istMitRest97(const std::string& s) {
    ustidnr::ZiffernRest rest(97);
    const auto haengeAn = [&rest](char c) {
        if (c >= '0' && c <= '9') {
            rest.haengeAn(c - '0');
            return true;
        }
        int zahl = 0;
        if (c >= 'A' && c <= 'Z') {
            zahl = 10 + (c - 'A');
        } else if (c == '+') {
            zahl = 36;
        } else if (c == '*') {
            zahl = 37;
        } else {
            return false;
        }
        // Both decimal digits go in, the tens first: 'N' is 23 and enters as 2, then 3.
        rest.haengeAn(zahl / 10);
        rest.haengeAn(zahl % 10);
        return true;
    };
    haengeAn('N');
    haengeAn('L');
    for (const char c : s) {
        if (!haengeAn(c)) {
            return false;
        }
    }
    return rest.wert() == 1;
}

}  // namespace

bool NiederlandeValidator::isValid(const std::string& s) const {
    if (s.size() != 12) {
        return false;
    }
    const auto b = leseInt(ustidnr::teil(s, 10, 11));
    if (!b || *b == 0) {
        return false;
    }
    // The range 2 to 98 binds the second check alone; a suffix of 01 can still pass by the
    // weighted sum.
    return istMitGewichteterSumme(s) || (istMitRest97(s) && *b >= 2 && *b <= 98);
}

}  // namespace sarvekrules_42_0
