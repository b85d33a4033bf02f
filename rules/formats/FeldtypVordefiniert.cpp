/*
 * Links a format to the verifier of one predefined field type, which is fetched by name from the
 * factory at each use. For the two tax number types it also converts between display and internal
 * form, provided the converter has this switched on. convertMitFehlermeldung joins both steps: it
 * converts first, then checks the internal value, and stops with a reported error if the
 * conversion fails.
 */
#include "rules/formats/FeldtypVordefiniert.h"

#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/values/DarstellungsKonverter.h"
#include "rules/verifiers/FeldtypNamen.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/VerifierFehlerIds.h"

namespace sarvekrules_42_0 {

// The parameter has been moved from by the time typ is looked up, hence this->name. This relies on
// name being declared before typ in the class.
FeldtypVordefiniert::FeldtypVordefiniert(std::string&& name)
    : name(std::move(name)), typ(findeFeldtyp(this->name)) {}

VordefiniertPruefErgebnis FeldtypVordefiniert::check(const std::string& value,
                                                     const IDefdatenSteuernummer* defdaten) const {
    return VordefiniertPruefErgebnis::ausVerifier(
        FeldtypVordefiniertFactory::getVerifier(name).check(value, defdaten));
}

VordefiniertPruefErgebnis FeldtypVordefiniert::convertMitFehlermeldung(
    const FormatCheckContext& context) const {
    const IDefdatenSteuernummer* defdaten = context.getZusatzObjekt();
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(name);
    if (context.isPamo() && typ != nullptr && typ->nimmtDefdaten) {
        return VordefiniertPruefErgebnis::ausErgebnis(0);
    }
    // The context is const, so the converted value goes into a copy. A conversion error is
    // reported before setWert, so that report still carries the value as it was given.
    FormatCheckContext kopie = context;
    if (konvertiertSteuernummer(context.getDarstellungsKonverter())) {
        std::pair<std::string, std::string> intern = verifier.convertToIntern(context.getWert(), defdaten);
        if (!isNullOrEmpty(intern.second)) {
            return VordefiniertPruefErgebnis::ausErgebnis(
                reportFormatError(typ->fehlerKey, intern.second, kopie));
        }
        kopie.setWert(intern.first);
    }
    return VordefiniertPruefErgebnis::ausVerifier(verifier.check(kopie.getWert(), defdaten));
}

std::pair<std::string, std::string> FeldtypVordefiniert::convert(
    const std::string& value, const DarstellungsKonverter& konverter, bool zurOberflaeche,
    const IDefdatenSteuernummer* defdaten) const {
    // The second element of the pair is the message; an empty one means no error.
    if (value.empty()) {
        return {value, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!konvertiertSteuernummer(konverter)) {
        return {value, std::string()};
    }
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(name);
    return zurOberflaeche ? verifier.convertToOberflaeche(value, defdaten)
                          : verifier.convertToIntern(value, defdaten);
}

const std::string& FeldtypVordefiniert::getFehlerKey(int fehlerId) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string testIdNummer = FormaleFehlerKeys::testIDNummer;
    if (fehlerId == VerifierFehlerId::IDNR_TEST) {
        return testIdNummer;
    }
    if (typ == nullptr) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return typ->fehlerKey;
}

// Both conditions must hold; otherwise values are checked and returned as they are.
bool FeldtypVordefiniert::konvertiertSteuernummer(const DarstellungsKonverter& konverter) const {
    return (name == FELDTYP_STEUERNUMMER || name == FELDTYP_BUNDESSTEUERNUMMER) &&
           konverter.isKonvertiereSteuernummer();
}

}  // namespace sarvekrules_42_0
