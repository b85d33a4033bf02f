#pragma once

#include "utility/Clock.h"

// Noon on 15 June of the year: a moment to fix the clock at, far from either end of the year.
inline xarc::util::LocalDateTime mittagIm(int jahr) {
    xarc::util::LocalDateTime zeit;
    zeit.year = jahr;
    zeit.month = 6;
    zeit.day = 15;
    zeit.hour = 12;
    return zeit;
}
