#pragma once

#include <cstddef>
#include <initializer_list>

#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"
#include "rules/verifiers/ZehnerErgaenzung.h"

// The check shapes that several VAT-id validators share.
namespace sarvekrules_42_0::ustidnr {

// w0·d[ab] + w1·d[ab + 1] + …, one digit per weight.
inline int gewichteteSumme(const Ziffern& d, std::initializer_list<int> gewichte, std::size_t ab = 0) {
    int summe = 0;
    std::size_t i = ab;
    for (const int w : gewichte) {
        summe += w * d[i++];
    }
    return summe;
}

// The first `anzahl` digits summed, those at odd positions (or even ones)
// through their doubled digit sum.
inline int doppelSumme(const Ziffern& d, std::size_t anzahl, bool ungeradeVerdoppelt) {
    int summe = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const bool verdoppelt = (i % 2 == 1) == ungeradeVerdoppelt;
        summe += verdoppelt ? UstIdNrValidatorBase::verdoppelteQuersumme(d[i]) : d[i];
    }
    return summe;
}

using sarvekrules_42_0::zehnerErgaenzung;

// ISO 7064 MOD 11,10: the check digit of the first `anzahl` digits.
inline int iso7064Mod11_10(const Ziffern& d, std::size_t anzahl) {
    int p = 10;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int t = (d[i] + p) % 10;
        if (t == 0) {
            t = 10;
        }
        p = (2 * t) % 11;
    }
    return p == 1 ? 0 : 11 - p;
}

}  // namespace sarvekrules_42_0::ustidnr
