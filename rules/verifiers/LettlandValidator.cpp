/*
 * Accepts an eleven-digit number when its weighted check digit fits or, failing that, when its
 * first six digits form a date; the second way tests no check digit.
 */
#include "rules/verifiers/LettlandValidator.h"

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

namespace {

bool istMitPruefziffer(const ustidnr::Ziffern& d) {
    const int r = ustidnr::gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // No digit fits here, as 14 - 4 would be 10. Remainders 0 to 3 ask for 3 to 0, and 5 to 10 for
    // 9 to 4.
    if (r == 4) {
        return false;
    }
    return d[10] == (r <= 3 ? 3 - r : 14 - r);
}

// A person's number: a birth date, no check digit.
bool istMitDatum(const std::string& s, const UstIdNrValidatorBase& basis) {
    static const std::string muster = "ddMMyy";
    return basis.istGueltigesDatum(muster, s.substr(0, 6)) && leseInt(ustidnr::teil(s, 6, 10)).has_value();
}

}  // namespace

bool LettlandValidator::isValid(const std::string& s) const {
    if (s.size() != 11) {
        return false;
    }
    const ustidnr::Ziffern d(s);
    return d.gueltig() && (istMitPruefziffer(d) || istMitDatum(s, *this));
}

}  // namespace sarvekrules_42_0
