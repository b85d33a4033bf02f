/*
 * Checks date ranges for order and overlap, with both bounds counted as part of the range.
 */
#include "rules/functions/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "rules/functions/Vergleiche.h"
#include "rules/functions/Vergleichsoperator.h"

namespace sarvekrules_42_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& beginn, const boost::posix_time::ptime& ende,
                           const ValidationLogger& logger)
    : beginn(beginn), ende(ende), logger(logger) {
    // Only not-a-date-time is refused; a begin after the end is accepted here and reported by
    // isGueltig.
    if (beginn.is_not_a_date_time() || ende.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isGueltig() const {
    return vergleicheDaten(Vergleichsoperator::KLEINER_GLEICH, beginn, ende);
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    // Validity is tested first because a reversed range could pass both comparisons: 10 to 5
    // against 1 to 20 has 5 >= 1 and 20 >= 10.
    return isGueltig() && other.isGueltig() &&
           vergleicheDaten(Vergleichsoperator::GROESSER_GLEICH, ende, other.beginn) &&
           vergleicheDaten(Vergleichsoperator::GROESSER_GLEICH, other.ende, beginn);
}

// An empty list gives false, and the search stops at the first overlap.
bool ueberschneidetEinen(const DatumBereich& bereich, const std::vector<DatumBereich>& liste) {
    return std::any_of(liste.begin(), liste.end(),
                       [&](const DatumBereich& anderer) { return bereich.ueberschneidet(anderer); });
}

}  // namespace sarvekrules_42_0
