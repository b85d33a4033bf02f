/*
 * Applies one shared checksum to two lengths of number; the second argument of iso7064Mod11_10
 * counts the digits before the check digit, which is also that digit's index.
 */
#include "rules/verifiers/Iso7064Validatoren.h"

#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrPruefsummen.h"

namespace sarvekrules_42_0 {

using ustidnr::iso7064Mod11_10;
using ustidnr::Ziffern;

bool DeutschlandValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 9);
    return d.gueltig() && d[0] != 0 && d[8] == iso7064Mod11_10(d, 8);
}

bool KroatienValidator::isValid(const std::string& s) const {
    const Ziffern d(s, 11);
    return d.gueltig() && d[10] == iso7064Mod11_10(d, 10);
}

}  // namespace sarvekrules_42_0
