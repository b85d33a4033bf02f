/*
 * Accepts an eleven-character number whose first two characters are a key over the nine digits
 * behind them. isValid fixes the length first, which keeps the indexes in both helpers in range,
 * then tries the all-digit key and after it the key with a letter.
 */
#include "rules/verifiers/FrankreichValidator.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"

namespace sarvekrules_42_0 {

using ustidnr::teil;

namespace {

// The place in "0".."9" followed by "A".."Z" without 'I' and 'O'; -1 outside.
int schluesselIndex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'H') {
        return 10 + (c - 'A');
    }
    if (c >= 'J' && c <= 'N') {
        return 18 + (c - 'J');
    }
    if (c >= 'P' && c <= 'Z') {
        return 23 + (c - 'P');
    }
    return -1;
}

bool istZiffernSchluessel(const std::string& s) {
    if (!ustidnr::Ziffern(teil(s, 2, 10)).gueltig()) {
        return false;
    }
    const auto k = leseInt(teil(s, 0, 1));
    const auto n = leseLong(teil(s, 2, 10));
    // For the digits 123456789 the key must be 12345678912 % 97 = 32. The factor 100 takes the
    // product past 32 bits.
    return k && n && *k == (100 * *n + 12) % 97;
}

bool istBuchstabenSchluessel(const std::string& s, const UstIdNrValidatorBase& basis) {
    const int i0 = schluesselIndex(s[0]);
    const int i1 = schluesselIndex(s[1]);
    if (i0 < 0 || i1 < 0) {
        return false;
    }
    int summe = 0;
    // A leading digit needs a letter second and gives 0 ("0A") to 239 ("9Z"). A leading letter
    // starts at 240 ("A0"), so the two forms never share a sum.
    if (basis.istZiffer(s[0])) {
        if (!basis.istGrossbuchstabe(s[1])) {
            return false;
        }
        summe = 24 * i0 + i1 - 10;
    } else {
        summe = 34 * i0 + i1 - 100;
    }
    const auto c = leseInt(teil(s, 2, 10));
    return c && summe % 11 == (*c + 1 + summe / 11) % 11;
}

}  // namespace

bool FrankreichValidator::isValid(const std::string& s) const {
    if (s.size() != 11) {
        return false;
    }
    return istZiffernSchluessel(s) || istBuchstabenSchluessel(s, *this);
}

}  // namespace sarvekrules_42_0
