/*
 * Checks a nine-character number with seven digits in the middle. Whether the last character is a
 * capital decides first, then the first character selects a company sum or a letter found by the
 * remainder 23; other combinations are refused.
 */
#include "rules/verifiers/SpanienValidator.h"

#include <cstring>

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::teil;
using ustidnr::Ziffern;

namespace {

bool istEinesVon(char c, const char* zeichen) {
    // strchr also finds the terminator of the list, so a null byte would otherwise count as a
    // member.
    return c != '\0' && std::strchr(zeichen, c) != nullptr;
}

// Companies: every second digit doubled.
int firmenSumme(const Ziffern& d) {
    return ustidnr::doppelSumme(d, 7, false);
}

// Persons: the letter of the number modulo 23.
bool istPersonenBuchstabe(char buchstabe, std::optional<int32_t> n) {
    // One letter for each remainder from 0 to 22: 12345678 leaves 14 and asks for 'Z'.
    static constexpr char buchstaben[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return n && buchstabe == buchstaben[*n % 23];
}

}  // namespace

bool SpanienValidator::isValid(const std::string& s) const {
    if (s.size() != 9 || !Ziffern(teil(s, 1, 7)).gueltig()) {
        return false;
    }
    const char erste = s[0];
    const char letzte = s[8];
    if (!istGrossbuchstabe(letzte)) {
        if (!istZiffer(letzte) || !istEinesVon(erste, "ABCDEFGHJUV")) {
            return false;
        }
        const Ziffern d(teil(s, 1, 8));
        return d[7] == ustidnr::zehnerErgaenzung(firmenSumme(d));
    }
    if (istEinesVon(erste, "ABCDEFGHNPQRSW")) {
        const Ziffern d(teil(s, 1, 7));
        // Runs from 1 to 10, so the letter lies between 'A' and 'J'; a sum of 23 gives 7 and 'G'.
        const int c = 10 - firmenSumme(d) % 10;
        return letzte == 'A' + c - 1;
    }
    if (istEinesVon(erste, "KLMXYZ")) {
        // Y and Z stand for a leading 1 and 2.
        char zahl[8];
        // Counts the digits because the array has no terminator: seven for K, L, M and X, eight
        // for Y and Z.
        std::size_t laenge = 0;
        if (erste == 'Y' || erste == 'Z') {
            zahl[laenge++] = erste == 'Y' ? '1' : '2';
        }
        for (std::size_t i = 1; i <= 7; ++i) {
            zahl[laenge++] = s[i];
        }
        return istPersonenBuchstabe(letzte, leseInt(std::string_view(zahl, laenge)));
    }
    if (istZiffer(erste)) {
        return istPersonenBuchstabe(letzte, leseInt(teil(s, 0, 7)));
    }
    return false;
}

}  // namespace sarvekrules_42_0
