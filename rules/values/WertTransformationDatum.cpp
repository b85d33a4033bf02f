/*
 * Rewrites dates by laying the source format over the value: the first T, M or J in the format
 * tells where day, month or year begins in the text. The pieces then replace the letters in a copy
 * of the target format. A date range is cut into two halves, each of which takes this same path,
 * and is joined again with the target's middle character.
 */
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/dates/DatumsMuster.h"
#include "rules/values/FeldEigenschaft.h"
#include "rules/values/WertTransformationen.h"

namespace sarvekrules_42_0 {

namespace {

// The piece of wert that the letter's first position in format marks.
std::string extrahiereFormatTeil(const std::string& format, const std::string& wert, char buchstabe,
                                 std::size_t laenge) {
    // With format "TT.MM.JJJJ" and value "24.12.2023", 'M' is first found at 3, and two characters
    // from there give "12".
    const std::size_t pos = format.find(buchstabe);
    if (pos == std::string::npos) {
        throw std::invalid_argument("Das Datumsformat '" + format + "' enthaelt kein '" +
                                    std::string(1, buchstabe) + "'");
    }
    // Takes at most laenge characters, so a two-digit year at the end of the value comes back as
    // two characters. A value that ends before pos throws std::out_of_range.
    return wert.substr(pos, laenge);
}

std::string getTagText(const std::string& format, const std::string& wert) {
    return extrahiereFormatTeil(format, wert, 'T', 2);
}

std::string getMonatText(const std::string& format, const std::string& wert) {
    return extrahiereFormatTeil(format, wert, 'M', 2);
}

std::string getJahrText(const std::string& format, const std::string& wert) {
    return extrahiereFormatTeil(format, wert, 'J', 4);
}

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

struct Haelften {
    std::string anfang;
    std::string mitte;
    std::string ende;
};

// A range format cut in the middle: start, the middle character of an odd
// length, end.
Haelften halbiere(const std::string& text, std::size_t haelfte, bool ungerade) {
    // "TT.MM.JJJJ-TT.MM.JJJJ" has 21 characters, so haelfte is 10: the start is 0 to 9, the middle
    // is the '-' at 10 and the end begins at 11.
    Haelften h;
    h.anfang = text.substr(0, haelfte);
    h.mitte = ungerade ? text.substr(haelfte, 1) : "";
    h.ende = text.substr(haelfte + (ungerade ? 1 : 0));
    return h;
}

}  // namespace

std::string konvertiereDatum(const std::string& wert, const KonvertierungsInformation& info,
                             const std::string& formatQuelle, const std::string& formatZiel) {
    std::string ergebnis = formatZiel;
    // A part is read from the source only when the target shows it, so a source format without a
    // day can still fill "MM.JJ".
    if (enthaelt(formatZiel, "T")) {
        ergebnis = replaceAll(ergebnis, "TT", getTagText(formatQuelle, wert));
    }
    if (enthaelt(formatZiel, "M")) {
        ergebnis = replaceAll(ergebnis, "MM", getMonatText(formatQuelle, wert));
    }
    if (!enthaelt(formatZiel, "J")) {
        return ergebnis;
    }
    std::string jahr = getJahrText(formatQuelle, wert);
    // The year "0000" is kept as it is instead of becoming year 1.
    if (info.getKonvertierungsArt() == FOLGE_JAHR && jahr != "0000") {
        const int zahl = boost::lexical_cast<int>(jahr);
        // 29 February has no counterpart in the year after a leap year. The day is changed while
        // the year is still letters, so a "29" in the year cannot be hit: 29.02.2024 becomes
        // "28.02.JJJJ" and then 28.02.2025.
        if (isSchaltjahr(zahl) && getMonatText(formatQuelle, wert) == "02") {
            ergebnis = replaceAll(ergebnis, "29", "28");
        }
        jahr = toString(zahl + 1);
    }
    // Tested before "JJ", which is also contained in "JJJJ" and would be replaced twice there.
    if (enthaelt(formatZiel, "JJJJ")) {
        return replaceAll(ergebnis, "JJJJ", jahr);
    }
    // For a two-digit target "2025" is shortened to "25"; a year of two characters stays whole.
    return replaceAll(ergebnis, "JJ", jahr.size() > 2 ? jahr.substr(2) : jahr);
}

WertTransformationDatum::WertTransformationDatum() : arten_{FOLGE_JAHR, KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationDatum::transform(std::string& out, const std::string& wert,
                                        const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                        const IMetaFeld& ziel) const {
    const std::string zielTyp = feldEigenschaft<std::string>(ziel, "Feldtyp");
    if (zielTyp == "Datum") {
        out = konvertiereDatum(wert, info, feldEigenschaft<std::string>(quelle, "Format"),
                               feldEigenschaft<std::string>(ziel, "Format"));
    } else if (zielTyp == "DATUM_MMJJ") {
        // The predefined target types have a fixed layout, so the target's "Format" property is
        // not read for them.
        out = konvertiereDatum(wert, info, feldEigenschaft<std::string>(quelle, "Format"), "MM.JJ");
    } else if (zielTyp == "DATUM_TTMMJJ") {
        out = konvertiereDatum(wert, info, feldEigenschaft<std::string>(quelle, "Format"), "TT.MM.JJ");
    } else {
        out = wert;
    }
}

// FOLGE_JAHR is absent, so apply() rejects it for ranges and the year shift in konvertiereDatum is
// not reached that way.
WertTransformationDatumBereich::WertTransformationDatumBereich()
    : bereichsArten_{KONSTANTE_ZUORDNUNG, NONE} {}

void WertTransformationDatumBereich::transform(std::string& out, const std::string& wert,
                                               const KonvertierungsInformation& info, const IMetaFeld& quelle,
                                               const IMetaFeld& ziel) const {
    if (feldEigenschaft<std::string>(ziel, "Feldtyp") != "DatumBereich") {
        out = wert;
        return;
    }
    const std::string fq = feldEigenschaft<std::string>(quelle, "Format");
    const std::string fz = feldEigenschaft<std::string>(ziel, "Format");
    const bool quelleUngerade = fq.size() % 2 == 1;
    const Haelften quellFormat = halbiere(fq, fq.size() / 2, quelleUngerade);
    const Haelften zielFormat = halbiere(fz, fz.size() / 2, fz.size() % 2 == 1);
    // The value is cut by the source format's length, not its own, so that its halves line up with
    // the format's halves. A value shorter than half the format throws std::out_of_range.
    const Haelften werte = halbiere(wert, fq.size() / 2, quelleUngerade);
    // With target "MM.JJ-MM.JJ", "01.02.2024-03.04.2025" becomes "02.24-04.25".
    out = konvertiereDatum(werte.anfang, info, quellFormat.anfang, zielFormat.anfang) + zielFormat.mitte +
          konvertiereDatum(werte.ende, info, quellFormat.ende, zielFormat.ende);
}

}  // namespace sarvekrules_42_0
