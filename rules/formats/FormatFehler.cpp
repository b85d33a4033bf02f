/*
 * Turns error ids and templates into finished texts and records them as formal findings for the
 * formats. Text lookup, placeholder filling and sending are separate steps, so a format can fill
 * in its own placeholders before it reports. reportFormatError joins the last two by filling in
 * the field name and then sending.
 */
#include "rules/formats/FormatFehler.h"

#include <set>

#include "rules/base/DefaultFehlerLookup.h"
#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/PamoFehlerLookup.h"
#include "rules/base/TextHelper.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"

namespace sarvekrules_42_0 {

namespace {

// Both catalogues are used through the same type, so callers differ only in the flag they pass.
const DefaultFehlerLookup& lookup(bool pamo) {
    if (pamo) {
        return getPamoFehlerLookup();
    }
    return getDefaultFehlerLookup();
}

}  // namespace

std::string getFormalFehlertext(int fehlerId, bool pamo) {
    return lookup(pamo).getFormalenFehlertext(fehlerId);
}

std::string getVerifierFehlertext(const std::string& errorKey, int fehlerId, bool pamo) {
    return lookup(pamo).getFehlertext(errorKey, fehlerId);
}

std::string getFeldName(const FormatCheckContext& kontext) {
    // Without data there is no path; the placeholder is then replaced by nothing.
    if (kontext.getDaten() == nullptr) {
        return std::string();
    }
    return kontext.getDaten()->getFeldPfad(kontext.getIdentifier());
}

std::string replaceFieldName(const std::string& vorlage, const FormatCheckContext& kontext) {
    // Spares the path lookup for templates that do not name the field.
    if (vorlage.find("<fieldName>") == std::string::npos) {
        return vorlage;
    }
    return replaceAll(vorlage, "<fieldName>", getFeldName(kontext));
}

std::string fillFieldErrorText(const std::string& vorlage, const FormatCheckContext& kontext) {
    const std::string mitWert = replaceAll(vorlage, "$Feld.Wert$", kontext.getWert());
    if (mitWert.find("$Feld$") == std::string::npos) {
        return mitWert;
    }
    // The dollar signs are put back around the path: for a path A/B, "$Feld$" becomes "$A/B$".
    return replaceAll(mitWert, "$Feld$", "$" + getFeldName(kontext) + "$");
}

int sendFormatError(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* feld,
                    const std::string& text, bool silent) {
    // Silence or a missing result object suppresses only the record; the return code stays the
    // same.
    if (!silent && ergebnis != nullptr) {
        const IErgebnis::FeldMenge betroffen{feld};
        const IErgebnis::FeldMenge leer;
        ergebnis->addFormalesErgebnis(KATEGORIE_FORMALE_PRUEFUNG, errorKey, feld, text, 1, betroffen, leer,
                                      leer);
    }
    // Never 0, so callers can return this directly and keep 0 for a value without findings.
    return errorKey == FormaleFehlerKeys::testIDNummer ? 2 : 1;
}

int reportFormatError(const std::string& errorKey, const std::string& vorlage,
                      const FormatCheckContext& kontext) {
    return sendFormatError(kontext.getErgebnis(), errorKey, kontext.getIdentifier(),
                           replaceFieldName(vorlage, kontext), kontext.isSilent());
}

}  // namespace sarvekrules_42_0
