/*
 * Checks Bulgarian numbers by their last digit. Length and digits are verified before any rule
 * runs, since the rules index the digits directly. Nine digits have one rule with a fallback; ten
 * digits are accepted as soon as one of three rules matches.
 */
#include "rules/verifiers/BulgarienValidator.h"

#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::gewichteteSumme;
using ustidnr::Ziffern;

namespace {

bool istNeunstellig(const Ziffern& d) {
    // 12345678 gives 204, and 204 % 11 = 6, so 123456786 is valid. Remainder 10 is no digit and
    // leads to the second set of weights.
    const int r = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    if (r != 10) {
        return d[8] == r;
    }
    const int r2 = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
    return d[8] == (r2 == 10 ? 0 : r2);
}

// A birth date in the first six digits; the month carries the century
// (+20 before 1900, +40 from 2000).
bool istMitDatum(const Ziffern& d, const UstIdNrValidatorBase& basis) {
    // The check digit first: it is cheaper than the date.
    const int r = gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
    if (d[9] != (r == 10 ? 0 : r)) {
        return false;
    }
    // Month 45 becomes 5 and 25 also becomes 5, while values such as 13 or 40 fit no century and
    // are refused.
    int monat = 10 * d[2] + d[3];
    if (monat >= 41 && monat <= 52) {
        monat -= 40;
    } else if (monat >= 21 && monat <= 32) {
        monat -= 20;
    } else if (monat < 1 || monat > 12) {
        return false;
    }
    // The array has no terminating zero, so its size of six is passed as the length.
    const char datum[] = {static_cast<char>('0' + d[0]),       static_cast<char>('0' + d[1]),
                          static_cast<char>('0' + monat / 10), static_cast<char>('0' + monat % 10),
                          static_cast<char>('0' + d[4]),       static_cast<char>('0' + d[5])};
    static const std::string muster = "yyMMdd";
    return basis.istGueltigesDatum(muster, std::string(datum, sizeof datum));
}

bool istMitGewichtenVon21(const Ziffern& d) {
    // 123456789 gives 353, so the last digit must be 3.
    return d[9] == gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
}

bool istMitGewichtenVon4(const Ziffern& d) {
    const int r = gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 1 would need the check digit 10 and is refused. 123456789 gives 174, remainder 9,
    // so the last digit must be 2.
    return r != 1 && d[9] == (r == 0 ? 0 : 11 - r);
}

}  // namespace

bool BulgarienValidator::isValid(const std::string& s) const {
    if (s.size() != 9 && s.size() != 10) {
        return false;
    }
    const Ziffern d(s);
    if (!d.gueltig()) {
        return false;
    }
    if (s.size() == 9) {
        return istNeunstellig(d);
    }
    return istMitDatum(d, *this) || istMitGewichtenVon21(d) || istMitGewichtenVon4(d);
}

}  // namespace sarvekrules_42_0
