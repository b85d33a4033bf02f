/*
 * Does exact arithmetic on numbers whose true value may lie above or below the stored one. Each
 * operation computes the fraction and, beside it, works out in which directions the true result
 * may deviate. Operands with an invalid fraction are caught first and give UNGUELTIGER_WERT, which
 * drops their flags. Otherwise the invalid flag passes from either operand to the result, and a
 * result of two operands lacks a value only when both do.
 */
#include "rules/values/ZUVRationalNumber.h"

namespace sarvekrules_42_0 {

namespace {

// The true product may be greater (G) or smaller (K) than the stored one.
bool g(const ZUVRationalNumber& x, const ZUVRationalNumber& y) {
    // The sign of y decides how a deviation of x carries over: a negative factor reverses it. With
    // x = 3, possibly greater, and y = -2, the product -6 may be smaller, so k holds and g does
    // not.
    return (y.isPositiv() && x.getFlag2()) || (y.isNegativ() && x.getFlag3());
}

bool k(const ZUVRationalNumber& x, const ZUVRationalNumber& y) {
    return (y.isPositiv() && x.getFlag3()) || (y.isNegativ() && x.getFlag2());
}

bool produktGroesser(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    // The flag pairs cover what the sign tests miss when a stored value is 0: two zeros that may
    // both be greater can have a product above 0.
    return (a.getFlag2() && b.getFlag2()) || (a.getFlag3() && b.getFlag3()) || g(a, b) || g(b, a);
}

bool produktKleiner(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    return (a.getFlag2() && b.getFlag3()) || (a.getFlag3() && b.getFlag2()) || k(a, b) || k(b, a);
}

bool einerUngueltig(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    return a.isWertUngueltig() || b.isWertUngueltig();
}

}  // namespace

const ZUVRationalNumber ZUVRationalNumber::UNVOLLSTAENDIG(0, false, true, true, true);
const ZUVRationalNumber ZUVRationalNumber::UNGUELTIG(0, true, false, false, false);
// isUngueltig() is false here and hasWert() is true; only isWertUngueltig() reveals the failure.
// UNGUELTIG is the reverse: its fraction is a usable 0, so adding 5 gives 5 with the invalid flag
// set.
const ZUVRationalNumber ZUVRationalNumber::UNGUELTIGER_WERT(RationalNumber(0, 0), false, false, false, false);

ZUVRationalNumber::ZUVRationalNumber(const std::string& text)
    : ZUVRationalNumber(RationalNumber(text), false, false, false, false) {}

ZUVRationalNumber::ZUVRationalNumber(const RationalNumber& wert, bool ungueltig, bool moeglichGroesser,
                                     bool moeglichKleiner, bool ohneWert)
    : wert_(wert),
      ungueltig_(ungueltig),
      moeglichGroesser_(moeglichGroesser),
      moeglichKleiner_(moeglichKleiner),
      ohneWert_(ohneWert) {}

ZUVRationalNumber::ZUVRationalNumber(int wert, bool ungueltig, bool moeglichGroesser, bool moeglichKleiner,
                                     bool ohneWert)
    : ZUVRationalNumber(RationalNumber(wert), ungueltig, moeglichGroesser, moeglichKleiner, ohneWert) {}

ZUVRationalNumber ZUVRationalNumber::operator+(const ZUVRationalNumber& b) const {
    if (einerUngueltig(*this, b)) {
        return UNGUELTIGER_WERT;
    }
    return ZUVRationalNumber(wert_ + b.wert_, ungueltig_ || b.ungueltig_,
                             moeglichGroesser_ || b.moeglichGroesser_, moeglichKleiner_ || b.moeglichKleiner_,
                             ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::operator-(const ZUVRationalNumber& b) const {
    if (einerUngueltig(*this, b)) {
        return UNGUELTIGER_WERT;
    }
    // The directions of b swap sides: 10 minus a 3 that may be greater is 7 that may be smaller.
    return ZUVRationalNumber(wert_ - b.wert_, ungueltig_ || b.ungueltig_,
                             moeglichGroesser_ || b.moeglichKleiner_, moeglichKleiner_ || b.moeglichGroesser_,
                             ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::operator*(const ZUVRationalNumber& b) const {
    if (einerUngueltig(*this, b)) {
        return UNGUELTIGER_WERT;
    }
    return ZUVRationalNumber(wert_ * b.wert_, ungueltig_ || b.ungueltig_, produktGroesser(*this, b),
                             produktKleiner(*this, b), ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::operator/(const ZUVRationalNumber& b) const {
    if (einerUngueltig(*this, b) || b.wert_ == 0) {
        return UNGUELTIGER_WERT;
    }
    // The reciprocal serves the directions alone; the value is divided directly. For 12 / 4 with a
    // divisor that may be greater, r is 1/4 and may be smaller, so the quotient 3 may be smaller
    // too.
    const ZUVRationalNumber r = b.kehrwert();
    return ZUVRationalNumber(wert_ / b.wert_, ungueltig_ || b.ungueltig_, produktGroesser(*this, r),
                             produktKleiner(*this, r), ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::max(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    if (einerUngueltig(a, b)) {
        return UNGUELTIGER_WERT;
    }
    // Either operand may push the maximum up, but the possible decrease is taken from the chosen
    // one: max(5, 3 possibly greater) is 5, possibly greater.
    const ZUVRationalNumber& gewaehlt = a > b ? a : b;
    return ZUVRationalNumber(gewaehlt.wert_, a.ungueltig_ || b.ungueltig_,
                             a.moeglichGroesser_ || b.moeglichGroesser_, gewaehlt.moeglichKleiner_,
                             a.ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::min(const ZUVRationalNumber& a, const ZUVRationalNumber& b) {
    if (einerUngueltig(a, b)) {
        return UNGUELTIGER_WERT;
    }
    // Mirror image of max: either operand may pull the minimum down, while the possible increase
    // comes from the chosen one.
    const ZUVRationalNumber& gewaehlt = a < b ? a : b;
    return ZUVRationalNumber(gewaehlt.wert_, a.ungueltig_ || b.ungueltig_, gewaehlt.moeglichGroesser_,
                             a.moeglichKleiner_ || b.moeglichKleiner_, a.ohneWert_ && b.ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::abs() const {
    if (isWertUngueltig()) {
        return UNGUELTIGER_WERT;
    }
    // Any deviation can enlarge the magnitude, since 3 that may be smaller could be -5. It can
    // shrink only when the deviation points towards zero, so a stored 0 never yields a possibly
    // smaller result.
    return ZUVRationalNumber(wert_.abs(), ungueltig_, moeglichGroesser_ || moeglichKleiner_,
                             (isPositiv() && moeglichKleiner_) || (isNegativ() && moeglichGroesser_),
                             ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::kehrwert() const {
    if (isWertUngueltig()) {
        return UNGUELTIGER_WERT;
    }
    // Inverting swaps the directions: 4 that may be greater gives 1/4 that may be smaller. A
    // deviation towards zero opens both, because the true value may cross it: 4 that may be
    // smaller could be 2 or -1, with reciprocals 1/2 and -1.
    return ZUVRationalNumber(wert_.kehrwert(), ungueltig_,
                             moeglichKleiner_ || (isNegativ() && moeglichGroesser_),
                             moeglichGroesser_ || (isPositiv() && moeglichKleiner_), ohneWert_);
}

ZUVRationalNumber ZUVRationalNumber::runde(int kommastellen, int mode) const {
    if (isWertUngueltig()) {
        return UNGUELTIGER_WERT;
    }
    // Rounding UNVOLLSTAENDIG gives a 0 that has a value yet stays incomplete, as both directions
    // are kept.
    return ZUVRationalNumber(wert_.runde(kommastellen, mode), ungueltig_, moeglichGroesser_, moeglichKleiner_,
                             false);
}

}  // namespace sarvekrules_42_0
