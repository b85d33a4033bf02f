/*
 * Reduces a ZUVRationalNumber to plain fields, so that a test table can state an expected result
 * and compare it as a whole. The constructor from a bare value is implicit, so a row may give just
 * a number, while the one from ZUVRationalNumber has to be called by name. The stream operator
 * prints the value followed by the flags that are set.
 */
#pragma once

#include <ostream>

#include "rules/values/ZUVRationalNumber.h"

// A number's value and its four flags, to compare results in tables.
struct ZahlMitFlags {
    sarvekrules_42_0::RationalNumber wert;
    bool ungueltig = false;
    bool groesser = false;
    bool kleiner = false;
    bool ohneWert = false;

    ZahlMitFlags(sarvekrules_42_0::RationalNumber wert, bool ungueltig = false, bool groesser = false,
                 bool kleiner = false, bool ohneWert = false)
        : wert(wert), ungueltig(ungueltig), groesser(groesser), kleiner(kleiner), ohneWert(ohneWert) {}
    // hasWert is negated, so that an ordinary number has all four flags false, like the defaults
    // above.
    explicit ZahlMitFlags(const sarvekrules_42_0::ZUVRationalNumber& z)
        : ZahlMitFlags(z.getWert(), z.isUngueltig(), z.getFlag2(), z.getFlag3(), !z.hasWert()) {}

    bool operator==(const ZahlMitFlags& b) const {
        return wert == b.wert && ungueltig == b.ungueltig && groesser == b.groesser && kleiner == b.kleiner &&
               ohneWert == b.ohneWert;
    }
};

// The invalid number that stops an aggregate.
inline ZahlMitFlags ungueltigeZahl() {
    return ZahlMitFlags(0, true);
}

inline std::ostream& operator<<(std::ostream& aus, const ZahlMitFlags& z) {
    aus << z.wert.toString(4, 0);
    if (z.ungueltig)
        aus << " ungueltig";
    if (z.groesser)
        aus << " groesser";
    if (z.kleiner)
        aus << " kleiner";
    if (z.ohneWert)
        aus << " ohneWert";
    return aus;
}
