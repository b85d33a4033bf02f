/*
 * Calculates exactly with fractions of two 64-bit integers and converts them from and to text.
 * Sums of unlike fractions, products and rounding use 128-bit intermediates, are checked against
 * the 64-bit range and are stored in reduced form. A result that does not fit sets WertUngueltig
 * instead of throwing; the flag then passes through further arithmetic, makes every comparison
 * false and appears as a fixed text in the string forms, while toInt throws. Comparison and
 * rounding rely on a valid number having a positive denominator, so a sign is moved to the
 * numerator wherever a divisor may be negative.
 */
#include "rules/base/RationalNumber.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <limits>
#include <sstream>

namespace sarvekrules_42_0 {

namespace {

using boost::multiprecision::int128_t;

constexpr int64_t MAX64 = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN64 = std::numeric_limits<int64_t>::min();

bool passt(const int128_t& wert) {
    return wert >= MIN64 && wert <= MAX64;
}

// An exact result with a positive denominator that fits the two fields.
bool passtBruch(const int128_t& zaehler, const int128_t& nenner) {
    return passt(zaehler) && nenner <= MAX64;
}

// Subtracting in unsigned arithmetic gives 2^63 for INT64_MIN, whose negation as int64_t would
// overflow.
uint64_t betrag(int64_t wert) {
    return wert < 0 ? 0 - static_cast<uint64_t>(wert) : static_cast<uint64_t>(wert);
}

// x / g for a divisor g of x; g may be 2^63, the gcd of two INT64_MIN.
int64_t teile(int64_t x, uint64_t g) {
    // Divided in 128 bits because a g of 2^63 has no int64_t form: INT64_MIN / 2^63 gives -1.
    return static_cast<int64_t>(int128_t(x) / int128_t(g));
}

// Both divided by their gcd when it exceeds 1.
void kuerzePaar(int64_t& x, int64_t& y) {
    const uint64_t g = RationalNumber::ggT(x, y);
    // ggT answers 0 when either number is 0, so this test also prevents a division by zero and
    // leaves such a pair unchanged.
    if (g > 1) {
        x = teile(x, g);
        y = teile(y, g);
    }
}

// Euclid's algorithm for the rounded numerator, which may exceed 64 bits. Only `a` is made
// positive; `b` has to be positive already, as the power of ten from runde is. For 235 and 100 the
// remainders are 35, 30, 5 and 0, so the result is 5.
int128_t ggT128(int128_t a, int128_t b) {
    if (a < 0) {
        a = -a;
    }
    while (b != 0) {
        int128_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The classic locale keeps digit grouping of the global locale out of the numbers.
std::ostringstream klassischerStrom() {
    std::ostringstream strom;
    strom.imbue(std::locale::classic());
    return strom;
}

// The upper bound keeps the scaled value in runde within 128 bits: 2^63 times 10^18 is below
// 2^123. `methode` only names the caller in the message.
void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' "
                                 "aufgerufen werden.");
    }
    if (kommastellen > RationalNumber::MAX_KOMMASTELLEN) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit mehr als 18 Stellen fuer 'kommastellen' "
                                 "aufgerufen werden.");
    }
}

constexpr char UNGUELTIGER_WERT[] = "Ungueltiger Wert";

}  // namespace

DivisionByZero::DivisionByZero(const std::string& text) : std::runtime_error(text) {}

RationalNumber::RationalNumber() {
    setze(0, 1, true, false);
}
RationalNumber::RationalNumber(int zahl) {
    setze(zahl, 1, true, false);
}
RationalNumber::RationalNumber(long zahl) {
    setze(zahl, 1, true, false);
}
RationalNumber::RationalNumber(long long zahl) {
    setze(zahl, 1, true, false);
}
RationalNumber::RationalNumber(unsigned int zahl) {
    setze(zahl, 1, true, false);
}

RationalNumber::RationalNumber(unsigned long zahl) {
    // Tested before the cast, which would turn a larger value into a negative number.
    if (zahl > static_cast<unsigned long>(MAX64)) {
        setze(0, 1, true, true);
    } else {
        setze(static_cast<int64_t>(zahl), 1, true, false);
    }
}

RationalNumber::RationalNumber(int zaehler, int nenner) {
    // Widened first, so that negating the smallest int cannot overflow. 6 and -4 become -6/4 and
    // then -3/2; a denominator of 0 is marked invalid by setze.
    int64_t z = zaehler;
    int64_t n = nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setze(z, n, false, false);
    kuerzen(true);
}

// Collects the digits into one integer and multiplies the denominator by 10 for each digit after
// the separator: "12,50" gives 1250/100, reduced to 25/2. Characters other than digits, '-', ','
// and '.' are skipped, and a text without digits gives 0.
RationalNumber::RationalNumber(const std::string& text) {
    // The magnitude may reach 2^63 when the sign makes it INT64_MIN.
    constexpr uint64_t GRENZE = static_cast<uint64_t>(MAX64) + 1;
    uint64_t betragZaehler = 0;
    int64_t nenner = 1;
    bool negativ = false;
    bool nachkomma = false;
    bool ueberlauf = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            const uint64_t ziffer = static_cast<uint64_t>(c - '0');
            // The bound is tested before multiplying, so the product cannot wrap. With the digit 8
            // the magnitude so far may be 922337203685477580, which yields exactly 2^63; with 9 it
            // must be smaller. The denominator can reach 10^18, so a nineteenth decimal makes the
            // number invalid, even if it is 0.
            if (betragZaehler > (GRENZE - ziffer) / 10 || (nachkomma && nenner > MAX64 / 10)) {
                ueberlauf = true;
                continue;
            }
            betragZaehler = betragZaehler * 10 + ziffer;
            if (nachkomma) {
                nenner *= 10;
            }
        } else if (c == '-') {
            negativ = true;
        } else if (c == ',' || c == '.') {
            nachkomma = true;
        }
    }
    if (ueberlauf || (!negativ && betragZaehler > static_cast<uint64_t>(MAX64))) {
        setze(0, 1, true, true);
        return;
    }
    // The unsigned negation also covers a magnitude of 2^63, which becomes INT64_MIN.
    const int64_t zaehler =
        negativ ? static_cast<int64_t>(0 - betragZaehler) : static_cast<int64_t>(betragZaehler);
    setze(zaehler, nenner, false, false);
    kuerzen(true);
}

RationalNumber::RationalNumber(const RationalNumber& other)
    : Zaehler(other.Zaehler),
      Nenner(other.Nenner),
      Gekuerzt(other.Gekuerzt),
      WertUngueltig(other.WertUngueltig) {
    // A copy comes out reduced even if its source was not; the multiplication and division
    // operators use this to reduce a const operand.
    kuerzen(false);
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other) {
    Zaehler = other.Zaehler;
    Nenner = other.Nenner;
    Gekuerzt = other.Gekuerzt;
    WertUngueltig = other.WertUngueltig;
    kuerzen(false);
    return *this;
}

// Stores the four fields together and keeps the rule that a denominator of 0 means invalid. It
// neither reduces nor moves a sign; callers do that.
void RationalNumber::setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig) {
    Zaehler = zaehler;
    Nenner = nenner;
    Gekuerzt = gekuerzt;
    WertUngueltig = ungueltig || nenner == 0;
}

// Sets only the flag and leaves numerator and denominator as they were, so they mean nothing once
// it is set.
RationalNumber& RationalNumber::alsUngueltig() {
    WertUngueltig = true;
    return *this;
}

RationalNumber& RationalNumber::alsGekuerzt(int64_t zaehler, int64_t nenner) {
    setze(zaehler, nenner, false, false);
    kuerzen(true);
    return *this;
}

// Shared by += and -=. Like denominators need only one checked 64-bit operation; otherwise both
// numerators are brought to the least common denominator.
RationalNumber& RationalNumber::addiere(const RationalNumber& b, bool subtrahieren) {
    if (WertUngueltig || b.WertUngueltig) {
        return alsUngueltig();
    }
    if (Nenner == b.Nenner) {
        int64_t summe;
        const bool ueberlauf = subtrahieren ? __builtin_sub_overflow(Zaehler, b.Zaehler, &summe)
                                            : __builtin_add_overflow(Zaehler, b.Zaehler, &summe);
        return ueberlauf ? alsUngueltig() : alsGekuerzt(summe, Nenner);
    }
    // For 1/6 + 1/4, g is 2: the terms are 1 * 2 and 1 * 3, the denominator is 3 * 4, and the
    // result is 5/12.
    const int64_t g = static_cast<int64_t>(ggT(Nenner, b.Nenner));
    const int128_t t1 = int128_t(Zaehler) * (b.Nenner / g);
    const int128_t t2 = int128_t(b.Zaehler) * (Nenner / g);
    const int128_t summe = subtrahieren ? t1 - t2 : t1 + t2;
    const int128_t nenner = int128_t(Nenner / g) * b.Nenner;
    // Tests the sum before it is reduced, since alsGekuerzt takes 64-bit values.
    if (!passtBruch(summe, nenner)) {
        return alsUngueltig();
    }
    return alsGekuerzt(static_cast<int64_t>(summe), static_cast<int64_t>(nenner));
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& b) {
    return addiere(b, false);
}
RationalNumber& RationalNumber::operator-=(const RationalNumber& b) {
    return addiere(b, true);
}

// Computes a/b * c/d. The parameters are copies, so reducing them crosswise does not touch any
// operand. For 2/3 * 9/4, a and d become 1 and 2, c and b become 3 and 1, and the product is 3/2.
// Only `d` can be negative, when a division passes the divisor's numerator there.
RationalNumber& RationalNumber::multipliziere(int64_t a, int64_t b, int64_t c, int64_t d) {
    kreuzKuerzen(a, b, c, d);
    int128_t zaehler = int128_t(a) * c;
    int128_t nenner = int128_t(b) * d;
    // A divisor's sign moves to the numerator before the range check, so
    // that INT64_MIN in the denominator is caught instead of negated.
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (!passtBruch(zaehler, nenner)) {
        return alsUngueltig();
    }
    return alsGekuerzt(static_cast<int64_t>(zaehler), static_cast<int64_t>(nenner));
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& b) {
    if (WertUngueltig || b.WertUngueltig) {
        return alsUngueltig();
    }
    const RationalNumber rechts(b);
    kuerzen(false);
    return multipliziere(Zaehler, Nenner, rechts.Zaehler, rechts.Nenner);
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& b) {
    // A divisor of 0 gives an invalid number, not an exception.
    if (WertUngueltig || b.WertUngueltig || b.Zaehler == 0) {
        return alsUngueltig();
    }
    const RationalNumber rechts(b);
    kuerzen(false);
    // Times the reciprocal.
    return multipliziere(Zaehler, Nenner, rechts.Nenner, rechts.Zaehler);
}

// The four binary operators work on a copy through their compound forms, so both share the same
// rules for range and validity.
RationalNumber RationalNumber::operator+(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis += b;
}

RationalNumber RationalNumber::operator-(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis -= b;
}

RationalNumber RationalNumber::operator*(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis *= b;
}

RationalNumber RationalNumber::operator/(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis /= b;
}

bool RationalNumber::operator<(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    // Cross-multiplies with the denominators divided by their gcd; the products fit 128 bits. For
    // 5/6 and 7/8, g is 2 and 5 * 4 = 20 is compared with 7 * 3 = 21. Positive denominators keep
    // the direction of the comparison.
    const int64_t g = static_cast<int64_t>(ggT(Nenner, b.Nenner));
    return int128_t(Zaehler) * (b.Nenner / g) < int128_t(b.Zaehler) * (Nenner / g);
}

// An invalid number equals nothing, itself included. Equality is tested by value, so it does not
// depend on reduced forms.
bool RationalNumber::operator==(const RationalNumber& b) const {
    return !WertUngueltig && !b.WertUngueltig && !(*this < b) && !(b < *this);
}

// Not the negation of ==: with an invalid operand both are false.
bool RationalNumber::operator!=(const RationalNumber& b) const {
    return !WertUngueltig && !b.WertUngueltig && (*this < b || b < *this);
}

bool RationalNumber::operator<=(const RationalNumber& b) const {
    // The validity tests are needed because the negated < would turn its false for an invalid
    // operand into true.
    return !WertUngueltig && !b.WertUngueltig && !(b < *this);
}

bool RationalNumber::operator>(const RationalNumber& b) const {
    return b < *this;
}

bool RationalNumber::operator>=(const RationalNumber& b) const {
    return !WertUngueltig && !b.WertUngueltig && !(*this < b);
}

// Scales the magnitude by 10^kommastellen, divides, and adjusts the quotient by the remainder and
// the mode. 469/200 (2,345) to two places gives 46900 / 200 = 234, remainder 100; half way counts
// up, so 235/100 is stored as 47/20.
RationalNumber RationalNumber::runde(int kommastellen, int mode) const {
    pruefeKommastellen(kommastellen, "runde");
    RationalNumber ergebnis(*this);
    if (ergebnis.WertUngueltig || ergebnis.Nenner == 0) {
        return ergebnis;
    }
    const bool negativ = Zaehler < 0;
    const int128_t potenz = zehnerPotenz(kommastellen);
    const int128_t skaliert = int128_t(betrag(Zaehler)) * potenz;
    int128_t quotient = skaliert / Nenner;
    const int128_t rest = skaliert % Nenner;
    // The quotient is a magnitude, so adding 1 moves away from zero. AUFRUNDEN goes towards plus
    // infinity and ABRUNDEN towards minus infinity: -5/2 to no places gives -2 and -3.
    switch (mode) {
        case AUFRUNDEN:
            if (!negativ && rest != 0) {
                ++quotient;
            }
            break;
        case ABRUNDEN:
            if (negativ && rest != 0) {
                ++quotient;
            }
            break;
        default:
            // Half way or more: away from zero.
            if (2 * rest >= Nenner) {
                ++quotient;
            }
            break;
    }
    int128_t zaehler = negativ ? -quotient : quotient;
    int128_t nenner = potenz;
    // Reduced before the range check, so that a large value whose reduced
    // form fits stays valid; a zero keeps its denominator.
    if (zaehler != 0) {
        const int128_t g = ggT128(zaehler, nenner);
        zaehler /= g;
        nenner /= g;
    }
    if (!passt(zaehler)) {
        ergebnis.WertUngueltig = true;
        return ergebnis;
    }
    // Marked as reduced already, so that later copies do not compute the gcd again.
    ergebnis.setze(static_cast<int64_t>(zaehler), static_cast<int64_t>(nenner), true, false);
    return ergebnis;
}

std::string RationalNumber::toString(int kommastellen, int mode) const {
    // Checked here as well as in runde, so that the message names this method and a wrong count
    // throws even for an invalid number.
    pruefeKommastellen(kommastellen, "toString");
    if (WertUngueltig || Nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    const RationalNumber gerundet = runde(kommastellen, mode);
    if (gerundet.WertUngueltig) {
        return UNGUELTIGER_WERT;
    }
    std::ostringstream text = klassischerStrom();
    // Tests the rounded value, so -0,004 to two places prints as "0,00" without a sign.
    if (gerundet.Zaehler < 0) {
        text << '-';
    }
    // The denominator divides 10^18 here, so ten times a remainder fits.
    const uint64_t nenner = static_cast<uint64_t>(gerundet.Nenner);
    const uint64_t zaehler = betrag(gerundet.Zaehler);
    text << zaehler / nenner;
    if (kommastellen != 0) {
        text << ',';
        // Long division, one digit for each place: 47/20 leaves 7, then 70 / 20 gives 3 and 100 /
        // 20 gives 5, so the text is "2,35".
        uint64_t rest = zaehler % nenner;
        for (int i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text << static_cast<char>('0' + rest / nenner);
            rest %= nenner;
        }
    }
    return text.str();
}

std::string RationalNumber::toBruchString() const {
    if (WertUngueltig || Nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    std::ostringstream text = klassischerStrom();
    text << Zaehler;
    if (Nenner != 1) {
        text << '/' << Nenner;
    }
    return text.str();
}

int64_t RationalNumber::toInt() const {
    if (WertUngueltig || Nenner == 0) {
        throw DivisionByZero(debugText());
    }
    // Truncates towards zero: -5/2 gives -2.
    return Zaehler / Nenner;
}

RationalNumber RationalNumber::abs() const {
    return Zaehler < 0 ? negate() : *this;
}

RationalNumber RationalNumber::negate() const {
    RationalNumber ergebnis(*this);
    // INT64_MIN has no positive counterpart in 64 bits, so the result is invalid; abs inherits
    // this.
    if (Zaehler == MIN64) {
        ergebnis.WertUngueltig = true;
    } else {
        ergebnis.Zaehler = -Zaehler;
    }
    return ergebnis;
}

// Swaps the fields and moves a minus sign back to the numerator: -2/3 becomes -3/2. For 0 the new
// denominator is 0, which setze marks as invalid. Swapping does not change the gcd, so the
// Gekuerzt flag carries over.
RationalNumber RationalNumber::kehrwert() const {
    RationalNumber ergebnis;
    int64_t zaehler = Nenner;
    int64_t nenner = Zaehler;
    bool ungueltig = WertUngueltig;
    if (nenner < 0) {
        if (nenner == MIN64 || zaehler == MIN64) {
            ungueltig = true;
        } else {
            zaehler = -zaehler;
            nenner = -nenner;
        }
    }
    ergebnis.setze(zaehler, nenner, Gekuerzt, ungueltig);
    return ergebnis;
}

// Without `erzwingen`, a number already marked as reduced is left alone. Callers that have just
// stored new values pass true.
void RationalNumber::kuerzen(bool erzwingen) {
    if (!erzwingen && Gekuerzt) {
        return;
    }
    if (Nenner != 1) {
        kuerzePaar(Zaehler, Nenner);
    }
    Gekuerzt = true;
}

uint64_t RationalNumber::ggT(int64_t a, int64_t b) {
    uint64_t u = betrag(a);
    uint64_t v = betrag(b);
    // The zero case must leave here, because __builtin_ctzll is undefined for 0.
    if (u == 0 || v == 0) {
        return 0;
    }
    // Binary (Stein) algorithm.
    const int gemeinsameZweier = __builtin_ctzll(u | v);
    u >>= __builtin_ctzll(u);
    do {
        v >>= __builtin_ctzll(v);
        if (u > v) {
            const uint64_t t = u;
            u = v;
            v = t;
        }
        // Both are odd here, so the difference is even and the next round can shift it; v reaches
        // 0 when they are equal.
        v -= u;
    } while (v != 0);
    return u << gemeinsameZweier;
}

// Reduces each numerator against the other fraction's denominator, which keeps the products small.
// A denominator of 1 has nothing to cancel.
void RationalNumber::kreuzKuerzen(int64_t& a, int64_t& b, int64_t& c, int64_t& d) {
    if (d != 1) {
        kuerzePaar(a, d);
    }
    if (b != 1) {
        kuerzePaar(c, b);
    }
}

uint64_t RationalNumber::zehnerPotenz(int k) {
    // 10^19 is the largest power of ten that fits uint64_t.
    if (k < 0 || k > 19) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: RationalNumber::zehnerPotenz ist nur fuer 0 bis "
            "19 Stellen definiert.");
    }
    uint64_t potenz = 1;
    for (int i = 0; i < k; ++i) {
        potenz *= 10;
    }
    return potenz;
}

// Prints the raw fields even for an invalid number, since toInt uses this as its exception text.
std::string RationalNumber::debugText() const {
    std::ostringstream text = klassischerStrom();
    text << "In Class RationalNumber. [Zaehler=" << Zaehler << ", Nenner=" << Nenner
         << ", Gekuerzt=" << (Gekuerzt ? 1 : 0) << ", WertUngueltig=" << (WertUngueltig ? 1 : 0) << "]";
    return text.str();
}

RationalNumber abs(const RationalNumber& wert) {
    return wert.abs();
}

}  // namespace sarvekrules_42_0
