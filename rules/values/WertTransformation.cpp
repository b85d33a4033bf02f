/*
 * Chooses the transformation for a source field type by its name and runs it behind a common gate.
 * A caller fetches a shared instance and hands it to apply(), which answers constants itself,
 * checks other kinds against the instance's permitted set and then calls the virtual transform().
 * The instances live in one function-local static, so references to them stay valid until static
 * destruction at exit.
 */
#include "rules/values/WertTransformation.h"

#include <stdexcept>

#include "rules/values/FeldEigenschaft.h"
#include "rules/values/WertTransformationen.h"

namespace sarvekrules_42_0 {

namespace {

// The eight instances, built together on first use in this order and
// destroyed in reverse order at exit.
struct Transformationen {
    WertTransformationString string;
    WertTransformationZahl zahl;
    WertTransformationDatum datum;
    WertTransformationDatumBereich datumBereich;
    WertTransformationJa ja;
    WertTransformationJaNein jaNein;
    WertTransformationEnumeration enumeration;
    WertTransformationVordefiniert vordefiniert;
};

const Transformationen& transformationen() {
    static const Transformationen instanzen;
    return instanzen;
}

}  // namespace

void WertTransformation::apply(std::string& out, const std::string& wert,
                               const KonvertierungsInformation& info, const IMetaFeld& quelle,
                               const IMetaFeld& ziel) const {
    // Must come before the check: the set built for number fields does not list
    // KONSTANTE_ZUORDNUNG, so checking first would reject constants there.
    if (info.getKonvertierungsArt() == KONSTANTE_ZUORDNUNG) {
        out = info.getKonstante();
        return;
    }
    // The source field's "Name" serves the error message alone, yet it is read on each call that
    // gets this far.
    pruefeKonvertierungsArt(info.getKonvertierungsArt(), feldEigenschaft<std::string>(quelle, "Name"));
    transform(out, wert, info, quelle, ziel);
}

void WertTransformation::pruefeKonvertierungsArt(KonvertierungsArt art, const std::string& feldname) const {
    if (getErlaubteKonvertierungsArten().count(art) == 0) {
        // For a value without a name, konvertierungsArtToString throws first, so the caller gets
        // its message instead; the type is std::runtime_error either way.
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsArtToString(art) +
                                 "' wird fuer das Feld '" + feldname + "' nicht unterstuetzt\n");
    }
}

const WertTransformation& getWertTransformation(const std::string& feldtyp) {
    const Transformationen& t = transformationen();
    if (feldtyp == "String" || feldtyp == "NichtAbgeschlosseneEnumeration") {
        return t.string;
    }
    if (feldtyp == "Zahl" || feldtyp == "GeldBetragOhneCent" || feldtyp == "GeldBetragMitCent") {
        return t.zahl;
    }
    if (feldtyp == "Datum") {
        return t.datum;
    }
    if (feldtyp == "DatumBereich") {
        return t.datumBereich;
    }
    if (feldtyp == "Ja") {
        return t.ja;
    }
    if (feldtyp == "JaNein") {
        return t.jaNein;
    }
    if (feldtyp == "Enumeration") {
        return t.enumeration;
    }
    static const char* const VORDEFINIERT[] = {
        "EMail",   "BIC",        "IBAN",         "Bundesfinanzamtsnummer", "Laenderkuerzel",  "Steuernummer",
        "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ", "Bundessteuernummer",     "deutscheUStIdNr", "IDNr",
    };
    // These types share the instance that copies the text unchanged. DATUM_MMJJ is therefore
    // copied when it is the source, but filled from a format when it is the target of a Datum
    // field.
    for (const char* name : VORDEFINIERT) {
        if (feldtyp == name) {
            return t.vordefiniert;
        }
    }
    throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
}

std::string applyWertTransformation(const WertTransformation& transformation, const std::string& wert,
                                    const KonvertierungsInformation& info, const IMetaFeld* quelle,
                                    const IMetaFeld* ziel) {
    // Checked before the pointers are dereferenced, because apply() takes references.
    if (quelle == nullptr || ziel == nullptr) {
        throw std::invalid_argument("Wertuebertragung ohne Quell- oder Zielfeld");
    }
    std::string out;
    transformation.apply(out, wert, info, *quelle, *ziel);
    return out;
}

}  // namespace sarvekrules_42_0
