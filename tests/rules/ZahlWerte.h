#pragma once

#include <string>

#include "rules/values/ZUVRationalNumber.h"

// Numbers for the tables of the rule-value tests, by their flags.
namespace zahlwerte {

inline sarvekrules_42_0::ZUVRationalNumber zahl(const char* text) {
    return sarvekrules_42_0::ZUVRationalNumber(std::string(text));
}
// The true value may be larger.
inline sarvekrules_42_0::ZUVRationalNumber groesser(const char* text) {
    return sarvekrules_42_0::ZUVRationalNumber(sarvekrules_42_0::RationalNumber(std::string(text)), false,
                                               true, false, false);
}
// The true value may be smaller.
inline sarvekrules_42_0::ZUVRationalNumber kleiner(const char* text) {
    return sarvekrules_42_0::ZUVRationalNumber(sarvekrules_42_0::RationalNumber(std::string(text)), false,
                                               false, true, false);
}
inline sarvekrules_42_0::ZUVRationalNumber ungueltig(const char* text) {
    return sarvekrules_42_0::ZUVRationalNumber(sarvekrules_42_0::RationalNumber(std::string(text)), true,
                                               false, false, false);
}
// A fraction that failed, such as a division by zero.
inline const sarvekrules_42_0::ZUVRationalNumber& BRUCH_UNGUELTIG =
    sarvekrules_42_0::ZUVRationalNumber::UNGUELTIGER_WERT;

}  // namespace zahlwerte
