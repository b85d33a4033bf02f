/*
 * Checks, converts and compares values of a named predefined type by handing the work to the
 * type's own verifier object. The constructors fix the name, the limits and the properties, and no
 * method here changes them afterwards. A check takes the verifier's outcome first: either a ready
 * result code, passed on as it is, or an error id that is turned into a key, a text and a reported
 * finding. Only an accepted e-mail value goes on to the length test.
 */
#include "rules/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/base/Utf8Text.h"
#include "rules/base/ZahlText.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/formats/TextVergleich.h"
#include "rules/verifiers/FeldtypNamen.h"

namespace sarvekrules_42_0 {

namespace {

const int FEHLER_ZU_KURZ = 46;
const int FEHLER_ZU_LANG = 47;

// The length finding of an e-mail value: "<fieldName>" first, then the limit.
int meldeLaenge(const FormatCheckContext& kontext, const char* key, int fehlerId, const char* platzhalter,
                int32_t grenze) {
    const std::string vorlage = replaceFieldName(getFormalFehlertext(fehlerId, kontext.isPamo()), kontext);
    // The field name is already filled in, so the finding goes straight to sendFormatError and not
    // through reportFormatError.
    return sendFormatError(kontext.getErgebnis(), key, kontext.getIdentifier(),
                           replaceAll(vorlage, platzhalter, toString(grenze)), kontext.isSilent());
}

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatSatz& satz)
    : FormatDefinitionVordefiniert(satz.minimumLaenge, satz.maximumLaenge, satzText(satz.feldtyp)) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int32_t minimumLaenge, int32_t maximumLaenge,
                                                           const std::string& feldtyp)
    : minimumLaenge_(minimumLaenge),
      maximumLaenge_(maximumLaenge),
      feldtypName_(feldtyp),
      feldtyp_(std::string(feldtyp)) {
    // boost::any returns a value only as the exact type stored, so readers of both lengths must
    // ask for int. A length of -1 is answered unchanged.
    eigenschaften_.setze("MinLaenge", static_cast<int>(minimumLaenge));
    eigenschaften_.setze("MaxLaenge", static_cast<int>(maximumLaenge));
    eigenschaften_.setze("Feldtyp", feldtypName_);
}

int FormatDefinitionVordefiniert::checkValue(const FormatCheckContext& kontext,
                                             const IMetaDataValidierung*) const {
    const VordefiniertPruefErgebnis ergebnis = feldtyp_.convertMitFehlermeldung(kontext);
    // Without a verifier id the type has already settled the result, and its code is returned with
    // no finding added here.
    if (!ergebnis.isVerifierErgebnis()) {
        return ergebnis.getWert();
    }
    const int fehlerId = ergebnis.getFehlerId();
    if (fehlerId == 0) {
        return feldtypName_ == FELDTYP_EMAIL ? pruefeEMailLaenge(kontext) : 0;
    }
    // The key comes first because fehlerKey throws for an id without one, before any text is
    // looked up.
    const std::string& key = fehlerKey(fehlerId);
    return reportFormatError(key, getVerifierFehlertext(key, fehlerId, kontext.isPamo()), kontext);
}

int FormatDefinitionVordefiniert::verifyValue(const std::string& value,
                                              const IDefdatenSteuernummer* defdaten) const {
    const VordefiniertPruefErgebnis ergebnis = feldtyp_.check(value, defdaten);
    if (!ergebnis.isVerifierErgebnis()) {
        return ergebnis.getWert();
    }
    if (ergebnis.getFehlerId() == 0) {
        return 0;
    }
    // Called only for its exception: an unsupported type must throw here as it does in checkValue,
    // not count as a rejected value.
    fehlerKey(ergebnis.getFehlerId());
    return 1;
}

const std::string& FormatDefinitionVordefiniert::fehlerKey(int fehlerId) const {
    const std::string& key = feldtyp_.getFehlerKey(fehlerId);
    if (key.empty()) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + feldtypName_ + "' wird nicht unterstuetzt.");
    }
    return key;
}

// Both limits are inclusive, and a limit of 0 or less is off. That test must precede the cast,
// since -1 would become a huge unsigned number. With a maximum of 3, "ä@b" passes: three
// characters, though four bytes in UTF-8.
int FormatDefinitionVordefiniert::pruefeEMailLaenge(const FormatCheckContext& kontext) const {
    const std::size_t laenge = utf8Length(kontext.getWert());
    if (minimumLaenge_ > 0 && laenge < static_cast<std::size_t>(minimumLaenge_)) {
        return meldeLaenge(kontext, FormaleFehlerKeys::stringZuKurz, FEHLER_ZU_KURZ, "<minLength>",
                           minimumLaenge_);
    }
    if (maximumLaenge_ > 0 && laenge > static_cast<std::size_t>(maximumLaenge_)) {
        return meldeLaenge(kontext, FormaleFehlerKeys::stringZuLang, FEHLER_ZU_LANG, "<maxLength>",
                           maximumLaenge_);
    }
    return 0;
}

const boost::any& FormatDefinitionVordefiniert::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionVordefiniert::convertValue(const std::string& value,
                                                       const DarstellungsKonverter& konverter, bool toDisplay,
                                                       const IDefdatenSteuernummer* defdaten) const {
    return feldtyp_.convert(value, konverter, toDisplay, defdaten).first;
}

int FormatDefinitionVordefiniert::compareValues(const std::string& a, const std::string& b) const {
    return vergleicheOhneGross(a, b);
}

}  // namespace sarvekrules_42_0
