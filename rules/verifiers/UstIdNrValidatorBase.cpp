/*
 * Reads digit texts and dates for the VAT-id validators; a bad character yields an empty vector in
 * toZiffern but an exception in modZiffernString.
 */
#include "rules/verifiers/UstIdNrValidatorBase.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/dates/DatumHelfer.h"
#include "rules/verifiers/UstIdNrLesen.h"

namespace sarvekrules_42_0 {

std::vector<int> UstIdNrValidatorBase::toZiffern(const std::string& text) {
    std::vector<int> ziffern;
    ziffern.reserve(text.size());
    try {
        for (const char c : text) {
            ziffern.push_back(boost::lexical_cast<int>(c));
        }
    } catch (const boost::bad_lexical_cast&) {
        // Drops the digits read so far, so "12a" gives an empty vector and not {1, 2}.
        ziffern.clear();
    }
    return ziffern;
}

int UstIdNrValidatorBase::modZiffernString(const std::string& digits, int n) {
    if (n <= 0) {
        throw std::invalid_argument("modZiffernString: der Modul muss positiv sein");
    }
    // For "123" and 7 the remainder runs 1, 5, 4, which is 123 % 7.
    ustidnr::ZiffernRest rest(n);
    for (const char c : digits) {
        rest.haengeAn(boost::lexical_cast<int>(c));
    }
    return rest.wert();
}

bool UstIdNrValidatorBase::istGueltigesDatum(const std::string& pattern, const std::string& value) {
    return isGueltigesDatumNachMuster(value, pattern);
}

}  // namespace sarvekrules_42_0
