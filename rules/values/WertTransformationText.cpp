/*
 * Handles source types whose text mostly passes through unchanged: strings, yes and yes/no values,
 * enumerations and the predefined types. Each transform falls back to the source text and departs
 * from it only when the target's properties, the kind or the value call for it. A value without a
 * translation is passed on, not rejected.
 */
#include <map>
#include <vector>

#include "rules/base/Utf8Text.h"
#include "rules/values/FeldEigenschaft.h"
#include "rules/values/WertTransformationen.h"

namespace sarvekrules_42_0 {

// KONSTANTE_ZUORDNUNG is listed although apply() answers it before the check, so a direct call of
// pruefeKonvertierungsArt accepts it too.
WertTransformationString::WertTransformationString() : arten_{TRUNCATE, KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationString::transform(std::string& out, const std::string& wert,
                                         const KonvertierungsInformation& info, const IMetaFeld&,
                                         const IMetaFeld& ziel) const {
    out = wert;
    if (info.getKonvertierungsArt() != TRUNCATE) {
        return;
    }
    // A target without a length limit (0) keeps the whole text.
    const int maxLaenge = feldEigenschaft<int>(ziel, "MaxLaenge");
    // Without the test for a positive limit, 0 would cut the text to nothing. Measuring and
    // cutting both use the UTF-8 helpers instead of wert.size(), so both count in the same unit.
    if (maxLaenge > 0 && utf8Length(wert) > static_cast<std::size_t>(maxLaenge)) {
        out = utf8Substring(wert, 0, static_cast<std::size_t>(maxLaenge));
    }
}

WertTransformationJa::WertTransformationJa() : arten_{KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationJa::transform(std::string& out, const std::string& wert,
                                     const KonvertierungsInformation&, const IMetaFeld& quelle,
                                     const IMetaFeld& ziel) const {
    const std::string zielTyp = feldEigenschaft<std::string>(ziel, "Feldtyp");
    // Each field has its own spelling of yes: if the source writes "X" and the target "1", "X"
    // becomes "1". A different text, or a target of another type, gets the source text.
    if ((zielTyp == "Ja" || zielTyp == "JaNein") &&
        wert == feldEigenschaft<std::string>(quelle, "WertWahr")) {
        out = feldEigenschaft<std::string>(ziel, "WertWahr");
    } else {
        out = wert;
    }
}

WertTransformationJaNein::WertTransformationJaNein() : arten_{KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationJaNein::transform(std::string& out, const std::string& wert,
                                         const KonvertierungsInformation&, const IMetaFeld& quelle,
                                         const IMetaFeld& ziel) const {
    out = wert;
    if (feldEigenschaft<std::string>(ziel, "Feldtyp") != "JaNein") {
        return;
    }
    // Yes is tested before no, and a text that equals neither spelling stays as copied above.
    if (wert == feldEigenschaft<std::string>(quelle, "WertWahr")) {
        out = feldEigenschaft<std::string>(ziel, "WertWahr");
    } else if (wert == feldEigenschaft<std::string>(quelle, "WertFalsch")) {
        out = feldEigenschaft<std::string>(ziel, "WertFalsch");
    }
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : arten_{WERTE_ZUORDNUNG, KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationEnumeration::transform(std::string& out, const std::string& wert,
                                              const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                              const IMetaFeld& ziel) const {
    out = wert;
    const std::string zielTyp = feldEigenschaft<std::string>(ziel, "Feldtyp");
    // The table is consulted for WERTE_ZUORDNUNG alone; under NONE the source's key itself goes to
    // the target.
    if ((zielTyp != "String" && zielTyp != "Enumeration") || info.getKonvertierungsArt() != WERTE_ZUORDNUNG) {
        return;
    }
    // The source field holds the table and is asked with the target's name, so one source can map
    // differently for different targets.
    const std::vector<boost::any> parameter{boost::any(feldEigenschaft<std::string>(ziel, "Name"))};
    // The any must hold exactly this map type, otherwise boost::bad_any_cast is thrown.
    const auto tabelle =
        boost::any_cast<std::map<std::string, std::string>>(quelle.getWertParams("WertZuordnung", parameter));
    const auto eintrag = tabelle.find(wert);
    // With a table that maps "1" to "A", "1" becomes "A" while "2" stays "2".
    if (eintrag != tabelle.end()) {
        out = eintrag->second;
    }
}

WertTransformationVordefiniert::WertTransformationVordefiniert() : arten_{KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationVordefiniert::transform(std::string& out, const std::string& wert,
                                               const KonvertierungsInformation&, const IMetaFeld&,
                                               const IMetaFeld&) const {
    // The kind needs no look here, because past apply() only NONE can arrive.
    out = wert;
}

}  // namespace sarvekrules_42_0
