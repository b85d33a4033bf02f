/*
 * Converts dates and date ranges between an internal pattern and a configurable display form. The
 * constructor reads the settings and rejects contradictory ones, and the other methods rely on the
 * combinations it lets through. getDarstellungsMuster derives the display pattern from the
 * internal one, and both directions run through konvertiere with source and target pattern
 * swapped. Ranges are split, given a year for each end and converted piece by piece. The Kennung
 * methods return pattern lengths.
 */
#include "rules/dates/DatumsDarstellung.h"

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/UngueltigeDarstellungsInformationException.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/dates/DatumsMuster.h"

namespace sarvekrules_42_0 {

namespace {

// A literal, so that converters may be built during start-up of other files.
constexpr const char* NULL_TEXT = "null";

// The text "null" marks a setting that was not given. An empty text counts as given, which for
// DatumTrenner means dates without separators.
bool istGegeben(const std::string& wert) {
    return wert != NULL_TEXT;
}

bool enthaelt(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

// The result is either empty or holds exactly three different parts, so code that has ruled out
// empty may use the indexes 0 to 2.
std::vector<DatumsTeil> leseReihenfolge(const std::string& wert) {
    static const char* const ERLAUBT[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
    std::vector<DatumsTeil> teile;
    if (!istGegeben(wert)) {
        return teile;
    }
    for (const char* erlaubt : ERLAUBT) {
        if (wert == erlaubt) {
            for (const char buchstabe : wert) {
                teile.push_back(DatumsTeil::fromBuchstabe(buchstabe));
            }
            return teile;
        }
    }
    throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + wert +
                                                     "' fuer Datumsbestandteile.");
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(int veranlagungsjahr, const DarstellungsInformation& info)
    : datumTrenner_(info.get("DatumTrenner")),
      datumBereichTrenner_(info.get("DatumBereichTrenner")),
      reihenfolge_(leseReihenfolge(info.get("DatumReihenfolge"))),
      nullenOptional_(info.get("DatumNullenOptional") == "j"),
      veranlagungsjahr_(veranlagungsjahr) {
    // The initializer treats everything but "j" as false, so other texts have to be rejected here.
    const std::string& nullenWert = info.get("DatumNullenOptional");
    if (nullenWert != NULL_TEXT && nullenWert != "j" && nullenWert != "n") {
        throw UngueltigeDarstellungsInformationException(
            "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullenWert + "'");
    }
    if (istGegeben(datumTrenner_)) {
        if (datumTrenner_ == " ") {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
        }
        // An empty separator passes this check, unlike the range separator below, which must be
        // exactly one character.
        if (datumTrenner_.size() > 1) {
            throw UngueltigeDarstellungsInformationException(
                "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
        }
    }
    if (istGegeben(datumBereichTrenner_) && datumBereichTrenner_.size() != 1) {
        throw UngueltigeDarstellungsInformationException(
            "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // Separator, range separator and order are given together or not at all. Later code can
    // therefore take a non-empty reihenfolge_ as a sign that both separators are set.
    const bool vollstaendig =
        istGegeben(datumTrenner_) && istGegeben(datumBereichTrenner_) && !reihenfolge_.empty();
    const bool leer = !istGegeben(datumTrenner_) && !istGegeben(datumBereichTrenner_) && reihenfolge_.empty();
    if (!vollstaendig && !leer) {
        throw UngueltigeDarstellungsInformationException(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' "
            "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert "
            "spezifiziert werden.");
    }
    // Parts without leading zeros vary in length and can only be told apart by a separator:
    // "1122024" could be 1.12. or 11.2.
    if (nullenOptional_ && (!istGegeben(datumTrenner_) || datumTrenner_.empty())) {
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // Ranges are cut at the first range separator, so an identical date separator would cut inside
    // the first date.
    if (istGegeben(datumTrenner_) && datumTrenner_ == datumBereichTrenner_) {
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumsDarstellung::getDarstellungsMuster(std::string internesMuster) const {
    // Patterns with a time, and all patterns when no display form is configured, are shown exactly
    // as they are inside.
    if (internesMuster.find("HH") != std::string::npos || (reihenfolge_.empty() && !nullenOptional_)) {
        return internesMuster;
    }
    const std::string trenner =
        istGegeben(datumTrenner_) ? datumTrenner_ : getErstesTrennzeichen(internesMuster);
    if (reihenfolge_.empty()) {
        return kurzesDatumsMuster(internesMuster);
    }
    std::string muster;
    // Parts missing from the internal pattern are skipped together with their separator. With
    // order TMJ and ".", "yyyy-MM-dd" becomes "dd.MM.yyyy", or "d.M.yyyy" with optional zeros, and
    // "MM-dd" becomes "dd.MM".
    for (const DatumsTeil& teil : reihenfolge_) {
        if (!teil.kommtVorIn(internesMuster)) {
            continue;
        }
        if (!muster.empty()) {
            muster += trenner;
        }
        if (teil == DatumsTeil::jahr()) {
            muster += "yyyy";
        } else if (teil == DatumsTeil::monat()) {
            muster += monatsMuster(nullenOptional_);
        } else {
            muster += tagesMuster(nullenOptional_);
        }
    }
    return muster;
}

// Reads the text by the source pattern and writes it by the target pattern. Unknown parts are
// bridged: with the day unknown, 00.05.2024 is read as 01.05.2024, written in the target form, and
// then gets its zeros back. jahr is used only when the source has day and month but no year. A
// text that fails the checked read throws.
std::string DatumsDarstellung::konvertiere(const std::string& wert, const std::string& quellMuster,
                                           const std::string& zielMuster, bool teilbekanntErlaubt,
                                           int jahr) const {
    DatumParser quelle(wert, quellMuster);
    std::vector<DatumsTeil> ersetzt;
    if (teilbekanntErlaubt) {
        quelle.ersetzeUnbekannteTeile(ersetzt);
    }
    // Accepts a closing separator on only one side, such as "24.12." under "dd.MM". It must come
    // before the year is added, or the separator would be doubled.
    quelle.angleichenEndTrenner();
    if (isMusterMitTagUndMonatOhneJahr(quelle.getMuster())) {
        quelle.ergaenzeJahr(jahr);
    }
    // The checked read: a text that does not fit its pattern is an error,
    // never the default date.
    DatumParser ziel(formatiereDatum(quelle.parseGeprueft(), zielMuster), zielMuster);
    // Has to work on the target text, after formatting, because the zeros themselves are no date.
    // The list stays empty when unknown parts are not allowed.
    ziel.schreibeUnbekannteTeileZurueck(ersetzt);
    return ziel.getWert();
}

std::string DatumsDarstellung::datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                               bool teilbekanntErlaubt) const {
    // veranlagungsjahr_ is the year for dates without one; the range methods call the longer
    // overload with a year for each end.
    return datumNachIntern(wert, internesMuster, teilbekanntErlaubt, veranlagungsjahr_);
}

std::string DatumsDarstellung::datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                               bool teilbekanntErlaubt, int jahr) const {
    return konvertiere(wert, getDarstellungsMuster(internesMuster), internesMuster, teilbekanntErlaubt, jahr);
}

std::string DatumsDarstellung::datumNachDarstellung(const std::string& wert,
                                                    const std::string& internesMuster,
                                                    bool teilbekanntErlaubt) const {
    return datumNachDarstellung(wert, internesMuster, teilbekanntErlaubt, veranlagungsjahr_);
}

std::string DatumsDarstellung::datumNachDarstellung(const std::string& wert,
                                                    const std::string& internesMuster,
                                                    bool teilbekanntErlaubt, int jahr) const {
    return konvertiere(wert, internesMuster, getDarstellungsMuster(internesMuster), teilbekanntErlaubt, jahr);
}

std::string DatumsDarstellung::datumBereichNachIntern(const std::string& wert,
                                                      const std::string& internesMuster,
                                                      const std::string& internerBereichTrenner,
                                                      const int& jahreswechsel) const {
    const std::string darstellungsTrenner = getDatumBereichTrenner(internerBereichTrenner);
    const std::string darstellungsMuster = getDarstellungsMuster(internesMuster);
    std::vector<std::string> teile;
    // The incoming text is cut at the display separator and joined again with the internal one.
    splitDatumBereich(wert, darstellungsTrenner, teile);
    std::vector<int> jahre;
    // The years are chosen on the display text and pattern, before conversion. With
    // veranlagungsjahr_ 2024 and jahreswechsel 1, "28.12.-03.01." is converted with 2024 for the
    // start and 2025 for the end.
    bestimmeBereichsJahre(darstellungsMuster, teile, jahreswechsel, veranlagungsjahr_,
                          isDatumKonvertierbar(internesMuster), jahre);
    return datumNachIntern(teile[0], internesMuster, false, jahre[0]) + internerBereichTrenner +
           datumNachIntern(teile[1], internesMuster, false, jahre[1]);
}

std::string DatumsDarstellung::datumBereichNachDarstellung(const std::string& wert,
                                                           const std::string& internesMuster,
                                                           const std::string& internerBereichTrenner,
                                                           const int& jahreswechsel) const {
    std::vector<std::string> teile;
    splitDatumBereich(wert, internerBereichTrenner, teile);
    std::vector<int> jahre;
    // Here the pieces are still in internal form, so the internal pattern applies and no closing
    // separator is aligned for the comparison.
    bestimmeBereichsJahre(internesMuster, teile, jahreswechsel, veranlagungsjahr_, false, jahre);
    return datumNachDarstellung(teile[0], internesMuster, false, jahre[0]) +
           getDatumBereichTrenner(internerBereichTrenner) +
           datumNachDarstellung(teile[1], internesMuster, false, jahre[1]);
}

std::string DatumsDarstellung::getDatumBereichTrenner(const std::string& internerBereichTrenner) const {
    return istGegeben(datumBereichTrenner_) ? datumBereichTrenner_ : internerBereichTrenner;
}

// True for day and month without a year, separated by dots, when the order is JMT, TMJ or TJM.
// Such a date may carry a closing dot, as in "24.12.". The order is tested for empty before it is
// indexed.
bool DatumsDarstellung::isDatumKonvertierbar(const std::string& muster) const {
    return datumTrenner_ == "." && enthaelt(muster, 'd') && enthaelt(muster, 'M') && !enthaelt(muster, 'y') &&
           !reihenfolge_.empty() &&
           (reihenfolge_[0] == DatumsTeil::tag() || reihenfolge_[1] == DatumsTeil::monat());
}

// The length of the widest display form. "d.M" gains the closing dot and is widened to "dd.MM.",
// which gives 6, the same as for "dd.MM".
int DatumsDarstellung::getDatumsFormatKennung(const std::string& internesMuster) const {
    std::string muster = getDarstellungsMuster(internesMuster);
    if (isDatumKonvertierbar(muster)) {
        muster += ".";
    }
    return static_cast<int>(langesDatumsMuster(muster).size());
}

int DatumsDarstellung::getDatumsFormatKennung(const std::string& internesMuster,
                                              const std::string& internerBereichTrenner) const {
    // Two dates and the separator between them: 2 * 6 + 1 = 13 for "dd.MM." on both sides.
    return 2 * getDatumsFormatKennung(internesMuster) +
           static_cast<int>(getDatumBereichTrenner(internerBereichTrenner).size());
}

// Measures the display pattern as it stands, with neither closing dot nor widening: "dd.MM" gives
// 5 and "d.M" gives 3, where getDatumsFormatKennung can give 6 for both.
int DatumsDarstellung::getDatumBereichFormatKennung(const std::string& internesMuster) const {
    return static_cast<int>(getDarstellungsMuster(internesMuster).size());
}

int DatumsDarstellung::getDatumBereichFormatKennung(const std::string& internesMuster,
                                                    const std::string& internerBereichTrenner) const {
    // For "dd.MM" and a separator of one character this is 2 * 5 + 1 = 11.
    return 2 * getDatumBereichFormatKennung(internesMuster) +
           static_cast<int>(getDatumBereichTrenner(internerBereichTrenner).size());
}

}  // namespace sarvekrules_42_0
