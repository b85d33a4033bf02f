/*
 * Lets GoogleTest print results by name; it finds PrintTo through the namespace of
 * ValidationResult, and values from 3 up appear as numbers.
 */
#pragma once

#include <ostream>

#include "rules/functions/ValidationResult.h"

namespace sarvekrules_42_0 {

// Failed expectations name the result.
inline void PrintTo(const ValidationResult& ergebnis, std::ostream* aus) {
    static const char* const NAMEN[] = {"WAHR", "NICHT_AUSWERTBAR", "FALSCH"};
    if (ergebnis.getWert() < 3) {
        *aus << NAMEN[ergebnis.getWert()];
    } else {
        *aus << "ValidationResult(" << ergebnis.getWert() << ")";
    }
}

}  // namespace sarvekrules_42_0
