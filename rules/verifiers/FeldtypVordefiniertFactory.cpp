#include "rules/verifiers/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "rules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/BundessteuernummerVerifier.h"
#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/FeldtypNamen.h"
#include "rules/verifiers/SteuernummerVerifier.h"

namespace sarvekrules_42_0 {

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(const std::string& typeName) {
    if (typeName == FELDTYP_STEUERNUMMER) {
        return getSteuernummerVerifier();
    }
    if (typeName == FELDTYP_BUNDESSTEUERNUMMER) {
        return getBundessteuernummerVerifier();
    }
    if (typeName == FELDTYP_BUNDESFINANZAMTSNUMMER) {
        return getBundesfinanzamtsnummerVerifier();
    }
    if (typeName == FELDTYP_EINHEITSWERT_AKTENZEICHEN) {
        return getEWAzVerifier();
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace sarvekrules_42_0
