/*
 * Checks British numbers by length: five characters for public bodies, nine digits for the
 * standard form, twelve for the standard form plus a branch suffix. Choosing by length first
 * ensures that the fixed positions read later exist.
 */
#include "rules/verifiers/BritannienValidator.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::teil;

namespace {

bool zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

// Government departments (GD 000 to 499) and health authorities (HA 500 to 999).
bool istBehoerde(const std::string& s) {
    const auto n = leseInt(teil(s, 2, 4));
    if (!n) {
        return false;
    }
    return (s.compare(0, 2, "GD") == 0 && zwischen(*n, 0, 499)) ||
           (s.compare(0, 2, "HA") == 0 && zwischen(*n, 500, 999));
}

bool istNeunstellig(std::string_view s) {
    const auto ganz = leseInt(s);
    const ustidnr::Ziffern d(s);
    // Without the zero test, nine zeros would pass: their sum 0 is divisible by 97 and 0 lies in
    // no blocked range.
    if (!ganz || *ganz == 0 || !d.gueltig()) {
        return false;
    }
    const int t = ustidnr::gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) + 10 * d[7] + d[8];
    // The first seven digits, which select the blocked ranges. 123456782 gives t = 112 + 82 = 194
    // = 2 * 97 and f = 1234567, so it is accepted.
    const int f = *leseInt(teil(s, 0, 6));
    if (t % 97 == 0) {
        return !(zwischen(f, 100000, 999999) || zwischen(f, 9490001, 9700000) ||
                 zwischen(f, 9990001, 9999999));
    }
    // The newer series, offset by 55.
    if ((t + 55) % 97 == 0) {
        return !zwischen(f, 1, 1000000);
    }
    return false;
}

}  // namespace

bool BritannienValidator::isValid(const std::string& s) const {
    switch (s.size()) {
        case 5:
            return istBehoerde(s);
        case 9:
            return istNeunstellig(s);
        case 12: {
            // A branch suffix after the nine digits.
            const auto zweig = leseInt(teil(s, 9, 11));
            return zweig && *zweig != 0 && istNeunstellig(teil(s, 0, 8));
        }
        default:
            return false;
    }
}

}  // namespace sarvekrules_42_0
