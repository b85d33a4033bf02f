#include "rules/formats/FormatDefinitionJa.h"

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/FormatSatzText.h"
#include "rules/formats/JaNeinText.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

namespace {

const int FEHLER_JA = 50;

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaFormatSatz& satz) : wahr_(satzText(satz.wahr)) {
    const int laenge = static_cast<int>(wahr_.size());
    eigenschaften_.setze("Feldtyp", std::string("Ja"));
    eigenschaften_.setze("WertWahr", wahr_);
    eigenschaften_.setze("MinLaenge", laenge);
    eigenschaften_.setze("MaxLaenge", laenge);
}

int FormatDefinitionJa::checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung*) const {
    const std::string& wahr = anzeigeText(kontext.getDarstellungsKonverter().getWertWahr(), wahr_);
    if (kontext.getWert() == wahr) {
        return 0;
    }
    const std::string vorlage = getFormalFehlertext(FEHLER_JA, kontext.isPamo());
    return reportFormatError(FormaleFehlerKeys::feldJaFalsch, replaceAll(vorlage, "<trueValue>", wahr),
                             kontext);
}

const boost::any& FormatDefinitionJa::getProperty(const std::string& key) const {
    return eigenschaften_.get(key);
}

std::string FormatDefinitionJa::convertValue(const std::string& value, const DarstellungsKonverter& konverter,
                                             bool toDisplay, const IDefdatenSteuernummer*) const {
    if (value.empty()) {
        return std::string();
    }
    if (konverter.getWertWahr() == "null") {
        return value;
    }
    return toDisplay ? konverter.getWertWahr() : wahr_;
}

int FormatDefinitionJa::compareValues(const std::string&, const std::string&) const {
    return 0;
}

}  // namespace sarvekrules_42_0
