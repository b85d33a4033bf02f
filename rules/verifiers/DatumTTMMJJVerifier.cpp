/*
 * Splits a date text into day, month and year once its pattern fits, then tests the day against
 * the length of that month. The caller's tax data is not consulted.
 */
#include "rules/verifiers/DatumTTMMJJVerifier.h"

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/KurzdatumTeile.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

namespace {

// The months of the global text "04,06,09,11".
bool hatDreissigTage(int monat) {
    return monat == 4 || monat == 6 || monat == 9 || monat == 11;
}

bool istGueltig(int tag, int monat, int jahr) {
    if (tag == 0 || !istMonat(monat)) {
        return false;
    }
    // Only the two year digits are known here: 29.02.24 passes because 24 % 4 is 0, 29.02.23
    // fails.
    if (monat == 2) {
        // Year 00 counts as a leap year as well.
        return tag < 29 || (tag == 29 && jahr % 4 == 0);
    }
    return tag <= (hatDreissigTage(monat) ? 30 : 31);
}

}  // namespace

int DatumTTMMJJVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    // Offsets 0, 3 and 6 step over the dots; short-circuiting keeps them from being read in text
    // that failed the pattern.
    if (!passtDatumTTMMJJ(value) ||
        !istGueltig(zweiZiffern(value, 0), zweiZiffern(value, 3), zweiZiffern(value, 6))) {
        return VerifierFehlerId::DATUM_UNGUELTIG;
    }
    return VerifierFehlerId::GUELTIG;
}

const DatumTTMMJJVerifier& getDatumTTMMJJVerifier() {
    static const DatumTTMMJJVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
