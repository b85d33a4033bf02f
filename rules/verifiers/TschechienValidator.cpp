#include "rules/verifiers/TschechienValidator.h"

#include "rules/base/GanzzahlText.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::gewichteteSumme;
using ustidnr::teil;
using ustidnr::Ziffern;

namespace {

// The birth date of a birth number: year and day as written, the month
// less 50 where it is raised (women).
bool istGueltigesGeburtsdatum(const std::string& s, int mm, const UstIdNrValidatorBase& basis) {
    const int monat = mm > 12 ? mm - 50 : mm;
    std::string datum(s, 0, 2);
    if (monat >= 0 && monat < 10) {
        datum += '0';
    }
    datum += std::to_string(monat);
    datum.append(s, 4, 2);
    static const std::string muster = "yyMMdd";
    return basis.istGueltigesDatum(muster, datum);
}

bool istAchtstellig(const std::string& s) {
    const Ziffern d(s);
    if (!d.gueltig() || d[0] == 9) {
        return false;
    }
    const int c = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return d[7] == c % 10;
}

// A birth number of nine characters, issued up to 1953: no check digit.
bool istNeunstelligMitDatum(const std::string& s, const UstIdNrValidatorBase& basis) {
    const auto yy = leseInt(teil(s, 0, 1));
    const auto mm = leseInt(teil(s, 2, 3));
    if (!yy || !mm || !leseInt(teil(s, 6, 8)) || *yy < 0 || *yy > 53) {
        return false;
    }
    return istGueltigesGeburtsdatum(s, *mm, basis);
}

bool istNeunstelligMit6(const std::string& s) {
    if (s[0] != '6') {
        return false;
    }
    const Ziffern d(teil(s, 1, 8));
    if (!d.gueltig()) {
        return false;
    }
    const int c = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    const int pruefziffer = c <= 9 ? 9 - c : (c == 10 ? 9 : 8);
    return d[7] == pruefziffer;
}

bool istZehnstellig(const std::string& s, const UstIdNrValidatorBase& basis) {
    if (!Ziffern(s).gueltig()) {
        return false;
    }
    const auto n = leseLong(s);
    if (!n || *n % 11 != 0) {
        return false;
    }
    const int yy = *leseInt(teil(s, 0, 1));
    const int mm = *leseInt(teil(s, 2, 3));
    // Years still to come this century cannot be birth years yet (the clock
    // is read only where it can matter).
    if (yy < 54 && aktuellesJahr() % 100 < yy) {
        return false;
    }
    return istGueltigesGeburtsdatum(s, mm, basis);
}

}  // namespace

bool TschechienValidator::isValid(const std::string& s) const {
    switch (s.size()) {
        case 8:
            return istAchtstellig(s);
        case 9:
            return istNeunstelligMitDatum(s, *this) || istNeunstelligMit6(s);
        case 10:
            return istZehnstellig(s, *this);
        default:
            return false;
    }
}

}  // namespace sarvekrules_42_0
