/*
 * Checks, converts and compares values of a date field whose internal pattern comes from a format
 * record. checkValue works on the display form: it derives the display pattern from the converter,
 * lets a DatumParser judge the value and reports the first failure with a text that names the
 * expected format. convertValue translates between display and internal form, and compareValues
 * expects internal values. The record's settings are fixed at construction and also published as
 * properties.
 */
#include "rules/formats/FormatDefinitionDatum.h"

#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/DatumsTeil.h"
#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ValidationLogger.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

const int FEHLER_DATUM = 51;
const int FEHLER_VOR_1900 = 52;
// The completion year of a Datenart that is not VZ-based, for checks
// without meta data.
const int STANDARD_JAHR = 2000;

const char* teilBekanntName(int32_t art) {
    switch (art) {
        case Bekannt:
            return "Bekannt";
        case TagOptional:
            return "TagOptional";
        case MonatOptional:
            return "MonatOptional";
        case JahrOptional:
            return "JahrOptional";
        default:
            return nullptr;
    }
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatSatz& satz)
    : muster_(satzText(satz.muster)), ab1900_(satz.ab1900), teilBekanntArt_(satz.teilBekanntArt) {
    // The quotes around a literal T are not part of a value: yyyy-MM-dd'T'HH:mm:ss gives 19,
    // dd.MM.yyyy gives 10. Minimum and maximum are the same number.
    const int laenge = static_cast<int>(replaceCharsBy(muster_, "'", "").size());
    // Texts are stored as std::string rather than char pointers, because getProperty hands out a
    // boost::any, which is read by its exact type.
    eigenschaften_.setze("Feldtyp", std::string("Datum"));
    eigenschaften_.setze("Format", anzeigeMuster(muster_));
    eigenschaften_.setze("MinLaenge", laenge);
    eigenschaften_.setze("MaxLaenge", laenge);
    // For a kind without a name the property is left unset.
    if (const char* name = teilBekanntName(teilBekanntArt_)) {
        eigenschaften_.setze("TeilBekanntArt", std::string(name));
    }
}

// Swaps letters one for one, so the length is kept: d.M.yyyy becomes T.M.JJJJ.
std::string FormatDefinitionDatum::anzeigeMuster(const std::string& muster) {
    return replaceChar(replaceChar(muster, 'd', 'T'), 'y', 'J');
}

// Shrinks dd and MM to one letter before doubling them, so short and long patterns read alike:
// d.M.yyyy and dd.MM.yyyy both give TT.MM.JJJJ. Without the first step dd would become TTTT.
std::string FormatDefinitionDatum::getFormatTextFuerMuster(const std::string& muster) {
    std::string text = replaceAll(muster, "dd", "d");
    text = replaceAll(text, "d", "TT");
    text = replaceAll(text, "MM", "M");
    text = replaceAll(text, "y", "J");
    text = replaceAll(text, "M", "MM");
    // Must come last: the M in AM/PM would otherwise be doubled too.
    return replaceAll(text, "a", "AM/PM");
}

// The default year 2000 is a leap year, so 29 February exists in it.
int FormatDefinitionDatum::ergaenzungsJahr(const IMetaDataValidierung* meta) {
    return meta != nullptr ? meta->getVZFuerDatumsErgaenzung() : STANDARD_JAHR;
}

int FormatDefinitionDatum::reportDatumFehler(const FormatCheckContext& kontext, const std::string& formatText,
                                             int fehlerId, const char* errorKey) const {
    const std::string vorlage = getFormalFehlertext(fehlerId, kontext.isPamo());
    return reportFormatError(errorKey, replaceAll(vorlage, getFormatPlaceholder(), formatText), kontext);
}

int FormatDefinitionDatum::checkValue(const FormatCheckContext& kontext,
                                      const IMetaDataValidierung* meta) const {
    namespace K = FormaleFehlerKeys;
    const ValidationLogger* logger = kontext.getLogger();
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug("Validiere Datum <###> .");
    }
    const DarstellungsKonverter& konverter = kontext.getDarstellungsKonverter();
    const std::string darstellung = konverter.getDarstellungsMuster(muster_);
    const std::string formatText = getFormatTextFuerMuster(darstellung);

    DatumParser parser(kontext.getWert(), darstellung);
    // The preparation gets the internal pattern, although the parser itself was built with the
    // display pattern, and must come before the parser is questioned.
    bereiteVor(parser, muster_, konverter.isDatumKonvertierbar(muster_), ergaenzungsJahr(meta));

    // Passing this block is not enough: the value still goes through parseGeprueft and the 1900
    // check below.
    if (isTeilbekanntErlaubt()) {
        if (!parser.isZerlegbar()) {
            return reportDatumFehler(kontext, formatText, FEHLER_DATUM, K::datumFormatFalsch);
        }
        const std::string vorlage =
            getFormalFehlertext(parser.pruefeTeilbekannt(teilBekanntArt_), kontext.isPamo());
        // An empty text for the returned id means that the partly known date is accepted.
        if (!vorlage.empty()) {
            return reportFormatError(K::datumFalsch, vorlage, kontext);
        }
        std::vector<DatumsTeil> ersetzt;
        parser.ersetzeUnbekannteTeile(ersetzt);
    }
    boost::posix_time::ptime datum;
    // Only std::runtime_error counts as a badly formed date; a std::logic_error such as
    // std::out_of_range would leave this method.
    try {
        datum = parser.parseGeprueft();
    } catch (const std::runtime_error&) {
        return reportDatumFehler(kontext, formatText, FEHLER_DATUM, K::datumFormatFalsch);
    }
    // Needs the parsed year, so it follows the parse. 31.12.1899 is reported and 01.01.1900
    // passes; the key differs from the one above because the format was right.
    if (ab1900_ && datum.date().year() < 1900) {
        return reportDatumFehler(kontext, formatText, FEHLER_VOR_1900, K::datumFalsch);
    }
    return 0;
}

const boost::any& FormatDefinitionDatum::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionDatum::convertValue(const std::string& value,
                                                const DarstellungsKonverter& konverter, bool toDisplay,
                                                const IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return value;
    }
    if (toDisplay) {
        return konverter.datumNachDarstellung(value, muster_, isTeilbekanntErlaubt());
    }
    return konverter.datumNachIntern(value, muster_, isTeilbekanntErlaubt());
}

// Compares points in time, not texts, since 02.01.2021 sorts before 31.12.2020 as text. Returns
// -1, 0 or 1.
int FormatDefinitionDatum::compareValues(const std::string& a, const std::string& b) const {
    const boost::posix_time::ptime x = DatumParser(a, muster_).getVergleichsZeitpunkt();
    const boost::posix_time::ptime y = DatumParser(b, muster_).getVergleichsZeitpunkt();
    if (x < y) {
        return -1;
    }
    return y < x ? 1 : 0;
}

}  // namespace sarvekrules_42_0
