#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rules/base/RationalNumber.h"
#include "rules/values/ZUVValue.h"

namespace sarvekrules_42_0 {

// A rule value holding an exact number. Besides invalid and without value
// it carries two directions: the true value may be greater (flag 2) or
// smaller (flag 3) than the stored one, e.g. for a sum over a partly missing
// list. An arithmetic failure shows in the fraction's own invalid flag.
class ZUVRationalNumber : public ZUVValue {
public:
    // A missing number: 0, both directions open, without value.
    static const ZUVRationalNumber UNVOLLSTAENDIG;
    // An invalid number: 0, invalid.
    static const ZUVRationalNumber UNGUELTIG;
    // The result of an operation on an invalid fraction or of a division
    // by zero: the fraction 0/0, no flag.
    static const ZUVRationalNumber UNGUELTIGER_WERT;

    explicit ZUVRationalNumber(const std::string& text);
    ZUVRationalNumber(const RationalNumber& wert, bool ungueltig, bool moeglichGroesser, bool moeglichKleiner,
                      bool ohneWert);
    ZUVRationalNumber(int wert, bool ungueltig, bool moeglichGroesser, bool moeglichKleiner, bool ohneWert);

    bool isUngueltig() const override { return ungueltig_; }
    bool isUnvollstaendig() const override { return moeglichGroesser_ || moeglichKleiner_; }
    bool hasWert() const override { return !ohneWert_; }

    const RationalNumber& getWert() const { return wert_; }
    bool isWertUngueltig() const { return wert_.isWertUngueltig(); }
    bool getFlag2() const { return moeglichGroesser_; }
    bool getFlag3() const { return moeglichKleiner_; }
    bool isNegativ() const { return wert_ < 0; }
    bool isPositiv() const { return wert_ > 0; }
    // Truncated towards zero; an invalid fraction throws DivisionByZero.
    int64_t toInt() const { return wert_.toInt(); }

    // The fractions alone; false whenever either is invalid.
    bool operator==(const ZUVRationalNumber& b) const { return wert_ == b.wert_; }
    bool operator!=(const ZUVRationalNumber& b) const { return wert_ != b.wert_; }
    bool operator<(const ZUVRationalNumber& b) const { return wert_ < b.wert_; }
    bool operator<=(const ZUVRationalNumber& b) const { return wert_ <= b.wert_; }
    bool operator>(const ZUVRationalNumber& b) const { return wert_ > b.wert_; }
    bool operator>=(const ZUVRationalNumber& b) const { return wert_ >= b.wert_; }

    ZUVRationalNumber operator+(const ZUVRationalNumber& b) const;
    ZUVRationalNumber operator-(const ZUVRationalNumber& b) const;
    ZUVRationalNumber operator*(const ZUVRationalNumber& b) const;
    // A divisor equal to 0 gives UNGUELTIGER_WERT.
    ZUVRationalNumber operator/(const ZUVRationalNumber& b) const;
    // The greater (smaller); on a tie the second operand.
    static ZUVRationalNumber max(const ZUVRationalNumber& a, const ZUVRationalNumber& b);
    static ZUVRationalNumber min(const ZUVRationalNumber& a, const ZUVRationalNumber& b);
    ZUVRationalNumber abs() const;
    ZUVRationalNumber kehrwert() const;

    // Rounded to `kommastellen` places (mode 0 half away from zero, 1 up,
    // 2 down); the result always counts as having a value.
    ZUVRationalNumber runde(int kommastellen, int mode) const;
    ZUVRationalNumber runden(int kommastellen) const { return runde(kommastellen, 0); }
    ZUVRationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, 1); }
    ZUVRationalNumber abrunden(int kommastellen) const { return runde(kommastellen, 2); }

private:
    RationalNumber wert_;
    bool ungueltig_;
    bool moeglichGroesser_;
    bool moeglichKleiner_;
    bool ohneWert_;
};

}  // namespace sarvekrules_42_0

// The order of std::set and std::map of numbers: the six operators are no
// strict weak order, as every comparison with an invalid fraction is false.
// Here all invalid fractions form one class before every valid value;
// valid values follow operator<, their flags not read. A look-up that must
// follow == has to pass over invalid fractions itself.
namespace std {
template <>
struct less<sarvekrules_42_0::ZUVRationalNumber> {
    bool operator()(const sarvekrules_42_0::ZUVRationalNumber& a,
                    const sarvekrules_42_0::ZUVRationalNumber& b) const {
        if (a.isWertUngueltig()) {
            return !b.isWertUngueltig();
        }
        return !b.isWertUngueltig() && a < b;
    }
};
}  // namespace std
