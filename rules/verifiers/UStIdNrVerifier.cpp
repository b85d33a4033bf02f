/*
 * Runs a VAT identification number through ever narrower tests: its overall form, its length,
 * where the two signs may stand, and last the validator that the registry holds for its prefix.
 * The first failing test decides the id, so an unknown prefix with a wrong length is reported for
 * the length.
 */
#include "rules/verifiers/UStIdNrVerifier.h"

#include <string_view>

#include "rules/verifiers/KennungsMuster.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

int UStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
    const UStIdNrForm form = ustIdNrForm(value);
    if (form == UStIdNrForm::KEINE) {
        return VerifierFehlerId::USTIDNR_FORMAT;
    }
    const std::string_view prefix = std::string_view(value).substr(0, 2);
    // The subtraction is unsigned, so it relies on ustIdNrForm having turned away values of fewer
    // than two characters.
    const std::size_t laenge = value.size() - 2;
    if (value[0] == 'D' && value[1] == 'E') {
        if (laenge != 9) {
            return VerifierFehlerId::USTIDNR_DE_LAENGE;
        }
    } else if (laenge < 5) {
        // Counted without the prefix: 5 to 12 characters pass here, 13 give 904.
        return VerifierFehlerId::USTIDNR_ZU_KURZ;
    } else if (laenge > 12) {
        return VerifierFehlerId::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(prefix);
    // '+' and '*' only after "NL".
    if (form == UStIdNrForm::MIT_PLUS_ODER_STERN && !(value[0] == 'N' && value[1] == 'L')) {
        return VerifierFehlerId::USTIDNR_UNGUELTIG;
    }
    // The number fits the short-string buffer once the lengths have passed.
    if (validator == nullptr || !validator->isValid(value.substr(2))) {
        return VerifierFehlerId::USTIDNR_UNGUELTIG;
    }
    return VerifierFehlerId::GUELTIG;
}

const UStIdNrVerifier& getUStIdNrVerifier() {
    static const UStIdNrVerifier verifier;
    return verifier;
}

}  // namespace sarvekrules_42_0
