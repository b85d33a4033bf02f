/*
 * Checks each number by multiplying its leading digits with fixed weights and comparing the
 * remainder of the sum with the check value at the end. The digits are read into Ziffern first,
 * and gueltig() is tested before any result counts. The validators differ mainly in the modulus
 * and in what they do with a remainder that has no single check digit.
 */
#include "rules/verifiers/GewichteteSummenValidatoren.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::gewichteteSumme;
using ustidnr::teil;
using ustidnr::Ziffern;

bool DaenemarkValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 8);
    // The check digit is weighted too: the whole sum is a multiple of 11.
    return d.gueltig() && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool EstlandValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 9);
    return d.gueltig() && d[0] == 1 && d[1] == 0 &&
           d[8] == ustidnr::zehnerErgaenzung(gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7}));
}

bool GriechenlandValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 9);
    // The second modulo turns a remainder of 10 into check digit 0.
    return d.gueltig() && d[8] == gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

bool FinnlandValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 8);
    if (!d.gueltig()) {
        return false;
    }
    const int r = gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    // Remainder 1 would call for check digit 10, so such a number is rejected. A sum of 7 gives 11
    // - 7 = 4, as in "10000004".
    return r != 1 && d[7] == (r == 0 ? 0 : 11 - r);
}

bool UngarnValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 8);
    return d.gueltig() && d[7] == ustidnr::zehnerErgaenzung(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}));
}

bool PolenValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 10);
    if (!d.gueltig()) {
        return false;
    }
    const int r = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    // A remainder of 10 fits no digit and is rejected, not mapped to 0.
    return r != 10 && d[9] == r;
}

bool PortugalValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 9);
    if (!d.gueltig()) {
        return false;
    }
    const int c = 11 - gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // c runs from 1 to 11; both 10 and 11 stand for check digit 0.
    return d[8] == (c >= 10 ? 0 : c);
}

bool SlowenienValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 8);
    if (!d.gueltig() || d[0] == 0) {
        return false;
    }
    const int c = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Here only 10 becomes 0, while 11, a sum divisible by 11, rejects the number.
    return c != 11 && d[7] == (c == 10 ? 0 : c);
}

bool RumaenienValidator::isValid(const std::string& s) const {
    if (s.size() < 5 || s.size() > 10) {
        return false;
    }
    // Filled on the left with '0' to ten characters.
    char gefuellt[10];
    // The length check above keeps this unsigned difference from wrapping.
    const std::size_t fuellung = 10 - s.size();
    for (std::size_t i = 0; i < 10; ++i) {
        gefuellt[i] = i < fuellung ? '0' : s[i - fuellung];
    }
    const Ziffern d(std::string_view(gefuellt, sizeof gefuellt));
    if (!d.gueltig()) {
        return false;
    }
    // The product is taken before the modulo: "10004" is padded to "0000010004", its sum is 7, and
    // 70 % 11 = 4 matches the last digit.
    const int c = 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return d[9] == (c == 10 ? 0 : c);
}

bool MaltaValidator::isValid(const std::string& s) const {
    if (s.size() != 8) {
        return false;
    }
    const auto a = leseInt(teil(s, 0, 5));
    const auto b = leseInt(teil(s, 6, 7));
    const Ziffern d(teil(s, 0, 5));
    if (!a || *a <= 100000 || !b || !d.gueltig()) {
        return false;
    }
    // The two-digit check value lies between 1 and 37, never 0. For "10000125" the sum is 3 + 9 =
    // 12, and 37 - 12 = 25.
    return *b == 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37;
}

}  // namespace sarvekrules_42_0
