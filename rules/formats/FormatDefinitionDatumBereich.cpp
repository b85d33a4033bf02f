#include "rules/formats/FormatDefinitionDatumBereich.h"

#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

const int FEHLER_BEREICH = 63;
const int FEHLER_ENDE_VOR_ANFANG = 64;
const int FEHLER_VOR_1900 = 65;

DatumFormatSatz datumSatz(const DatumBereichFormatSatz& satz) {
    return {satz.muster, satz.ab1900, Bekannt};
}

std::string anfang(const std::string& wert, const std::string& trenner) {
    std::vector<std::string> teile;
    splitDatumBereich(wert, trenner, teile);
    return teile.front();
}

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatSatz& satz)
    : FormatDefinitionDatum(datumSatz(satz)),
      trenner_(satzText(satz.trenner)),
      jahreswechsel_(satz.jahreswechsel) {
    const std::string format = anzeigeMuster(getDateFormat() + trenner_ + getDateFormat());
    const int laenge = static_cast<int>(format.size());
    eigenschaften_.setze("Feldtyp", std::string("DatumBereich"));
    eigenschaften_.setze("Format", format);
    eigenschaften_.setze("MinLaenge", laenge);
    eigenschaften_.setze("MaxLaenge", laenge);
}

int FormatDefinitionDatumBereich::checkValue(const FormatCheckContext& kontext,
                                             const IMetaDataValidierung* meta) const {
    namespace K = FormaleFehlerKeys;
    const std::string& wert = kontext.getWert();
    const DarstellungsKonverter& konverter = kontext.getDarstellungsKonverter();
    const std::string muster = konverter.getDarstellungsMuster(getDateFormat());
    const std::string trenner = konverter.getDatumBereichTrenner(trenner_);
    const std::string formatText = getFormatTextFuerMuster(muster + trenner + muster);

    if (wert.find(trenner) == std::string::npos) {
        return reportDatumFehler(kontext, formatText, FEHLER_BEREICH, K::datumBereichTrennerFehlt);
    }
    std::vector<std::string> teile;
    splitDatumBereich(wert, trenner, teile);
    if (teile.size() != 2 || teile[0].empty() || teile[1].empty()) {
        return reportDatumFehler(kontext, formatText, FEHLER_BEREICH, K::datumBereichFormatFalsch);
    }
    boost::posix_time::ptime start;
    boost::posix_time::ptime ende;
    try {
        std::vector<DatumParser> parser;
        parseDatumBereich(wert, trenner, muster, konverter.isDatumKonvertierbar(getDateFormat()),
                          ergaenzungsJahr(meta), jahreswechsel_, parser);
        start = parser.at(0).parseGeprueft();
        ende = parser.at(1).parseGeprueft();
    } catch (const std::runtime_error&) {
        return reportDatumFehler(kontext, formatText, FEHLER_BEREICH, K::datumBereichFormatFalsch);
    }
    if (ende < start) {
        return reportDatumFehler(kontext, formatText, FEHLER_ENDE_VOR_ANFANG, K::datumBereichNichtGueltig);
    }
    if (isAb1900() && start.date().year() < 1900) {
        return reportDatumFehler(kontext, formatText, FEHLER_VOR_1900, K::datumBereichDatumFalsch);
    }
    return 0;
}

const boost::any& FormatDefinitionDatumBereich::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionDatumBereich::convertValue(const std::string& value,
                                                       const DarstellungsKonverter& konverter, bool toDisplay,
                                                       const IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return value;
    }
    if (toDisplay) {
        return konverter.datumBereichNachDarstellung(value, getDateFormat(), trenner_, jahreswechsel_);
    }
    return konverter.datumBereichNachIntern(value, getDateFormat(), trenner_, jahreswechsel_);
}

int FormatDefinitionDatumBereich::compareValues(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::compareValues(anfang(a, trenner_), anfang(b, trenner_));
}

}  // namespace sarvekrules_42_0
