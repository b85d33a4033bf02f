#include "rules/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/formats/JaNeinText.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

const int FEHLER_JA_NEIN = 49;

}  // namespace

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatSatz& satz)
    : wahr_(satzText(satz.wahr)), falsch_(satzText(satz.falsch)) {
    const int laengeWahr = static_cast<int>(wahr_.size());
    const int laengeFalsch = static_cast<int>(falsch_.size());
    eigenschaften_.setze("Feldtyp", std::string("JaNein"));
    eigenschaften_.setze("WertWahr", wahr_);
    eigenschaften_.setze("WertFalsch", falsch_);
    eigenschaften_.setze("MinLaenge", std::min(laengeWahr, laengeFalsch));
    eigenschaften_.setze("MaxLaenge", std::max(laengeWahr, laengeFalsch));
}

int FormatDefinitionJaNein::checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    const DarstellungsKonverter& konverter = kontext.getDarstellungsKonverter();
    const std::string& wahr = anzeigeText(konverter.getWertWahr(), wahr_);
    const std::string& falsch = anzeigeText(konverter.getWertFalsch(), falsch_);
    const std::string& wert = kontext.getWert();
    if (wert == wahr || wert == falsch) {
        return 0;
    }
    std::string text = getFormalFehlertext(FEHLER_JA_NEIN, kontext.isPamo());
    text = replaceAll(text, "<trueValue>", wahr);
    text = replaceAll(text, "<falseValue>", falsch);
    return reportFormatError(FormaleFehlerKeys::feldJaNeinFalsch, text, kontext);
}

const boost::any& FormatDefinitionJaNein::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionJaNein::convertValue(const std::string& value,
                                                 const DarstellungsKonverter& konverter, bool toDisplay,
                                                 const IDefdatenSteuernummer*) const {
    const std::string& wahr = konverter.getWertWahr();
    const std::string& falsch = konverter.getWertFalsch();
    if (toDisplay) {
        if (value == wahr_ && wahr != "null") {
            return wahr;
        }
        if (value == falsch_ && falsch != "null") {
            return falsch;
        }
        return value;
    }
    if (value == wahr && wahr != "null") {
        return wahr_;
    }
    if (value == falsch && falsch != "null") {
        return falsch_;
    }
    return value;
}

int FormatDefinitionJaNein::compareValues(const std::string& a, const std::string& b) const {
    return static_cast<int>(b == wahr_) - static_cast<int>(a == wahr_);
}

}  // namespace sarvekrules_42_0
