#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sarvekrules_42_0 {

// Thrown by RationalNumber::toInt for an invalid value; carries its debug
// text.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& text);
};

// An exact fraction of two signed 64-bit numbers. Overflow and division by
// zero are not exceptions but make the value invalid, and invalid values
// spread through every later operation. Intermediate products are exact in
// 128 bits; a result that does not fit 64 bits is invalid, never wrapped.
// The denominator of a valid value is positive.
class RationalNumber {
public:
    // Rounding modes of runde and toString; any other value acts as HALB_AUF.
    enum Rundungsmodus { HALB_AUF = 0, AUFRUNDEN = 1, ABRUNDEN = 2 };
    // More places than this are misuse and throw.
    static constexpr int MAX_KOMMASTELLEN = 18;

    RationalNumber();
    RationalNumber(int zahl);
    RationalNumber(long zahl);
    RationalNumber(long long zahl);
    RationalNumber(unsigned int zahl);
    // Invalid above the signed 64-bit range.
    RationalNumber(unsigned long zahl);
    // A negative denominator negates both; zero makes the value invalid.
    RationalNumber(int zaehler, int nenner);
    // Decimal text: digits accumulate, the first ',' or '.' starts the
    // decimals, a '-' anywhere makes the value negative, all else is
    // skipped. Digits beyond the 64-bit range make the value invalid.
    explicit RationalNumber(const std::string& text);
    RationalNumber(const RationalNumber& other);
    RationalNumber& operator=(const RationalNumber& other);

    RationalNumber& operator+=(const RationalNumber& b);
    RationalNumber& operator-=(const RationalNumber& b);
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b);
    RationalNumber operator+(const RationalNumber& b) const;
    RationalNumber operator-(const RationalNumber& b) const;
    RationalNumber operator*(const RationalNumber& b) const;
    RationalNumber operator/(const RationalNumber& b) const;

    // Every comparison is false when either side is invalid, == and != too.
    bool operator<(const RationalNumber& b) const;
    bool operator==(const RationalNumber& b) const;
    bool operator!=(const RationalNumber& b) const;
    bool operator<=(const RationalNumber& b) const;
    bool operator>(const RationalNumber& b) const;
    bool operator>=(const RationalNumber& b) const;

    // Rounded to `kommastellen` places (0 to 18; others throw
    // std::runtime_error); a rounded value that does not fit is invalid.
    RationalNumber runde(int kommastellen, int mode) const;
    // The rounded value with ',' and exactly `kommastellen` digits, no
    // grouping; "Ungueltiger Wert" for an invalid value.
    std::string toString(int kommastellen, int mode) const;
    // Numerator and denominator as stored ("/1" left out).
    std::string toBruchString() const;
    // Truncated towards zero; an invalid value throws DivisionByZero.
    int64_t toInt() const;

    // Each is invalid when the result does not fit (INT64_MIN has no
    // positive counterpart).
    RationalNumber abs() const;
    RationalNumber negate() const;
    // The reciprocal, its sign moved into the numerator (3/-2 is -3/2).
    RationalNumber kehrwert() const;

    bool isWertUngueltig() const { return WertUngueltig; }
    void setWertUngueltig() { WertUngueltig = true; }
    // Divides by the greatest common divisor unless already reduced (or
    // `erzwingen`); a zero numerator keeps its denominator.
    void kuerzen(bool erzwingen);

    // Greatest common divisor of the magnitudes; 0 when either is 0.
    static uint64_t ggT(int64_t a, int64_t b);
    // Reduces a with d (unless d is 1) and c with b (unless b is 1), the
    // step before multiplying a/b by c/d.
    static void kreuzKuerzen(int64_t& a, int64_t& b, int64_t& c, int64_t& d);
    // 10^k for k from 0 to 19.
    static uint64_t zehnerPotenz(int k);

private:
    int64_t Zaehler;
    int64_t Nenner;
    bool Gekuerzt;
    bool WertUngueltig;

    // The one setter: a zero denominator always marks the value invalid.
    void setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig);
    RationalNumber& alsUngueltig();
    // Takes the fraction and reduces it.
    RationalNumber& alsGekuerzt(int64_t zaehler, int64_t nenner);
    RationalNumber& addiere(const RationalNumber& b, bool subtrahieren);
    // a/b times c/d, cross-reduced, exact in 128 bits; invalid when the
    // product does not fit.
    RationalNumber& multipliziere(int64_t a, int64_t b, int64_t c, int64_t d);
    std::string debugText() const;
};

RationalNumber abs(const RationalNumber& wert);

}  // namespace sarvekrules_42_0
