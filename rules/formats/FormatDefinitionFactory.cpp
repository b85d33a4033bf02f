#include "rules/formats/FormatDefinitionFactory.h"

#include <stdexcept>
#include <string>

#include "rules/base/ITableCache.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"

namespace sarvekrules_42_0 {

namespace {

template <typename Format, typename Satz>
std::unique_ptr<IFormatDefinition> erzeuge(const void* satz) {
    return std::make_unique<Format>(*static_cast<const Satz*>(satz));
}

}  // namespace

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(int formatArt, const void* formatSatz,
                                                           const IMetaDatenartVZApp* datenart) {
    if (formatArt < FORMAT_ART_ZAHL || formatArt > FORMAT_ART_TABELLEN_ENUMERATION) {
        return nullptr;
    }
    if (formatSatz == nullptr) {
        throw std::invalid_argument("Formatdefinition der Art " + std::to_string(formatArt) +
                                    " ohne Formatsatz");
    }
    switch (formatArt) {
        case FORMAT_ART_ZAHL:
            return erzeuge<FormatDefinitionZahl, ZahlFormatSatz>(formatSatz);
        case FORMAT_ART_STRING:
            return erzeuge<FormatDefinitionString, StringFormatSatz>(formatSatz);
        case FORMAT_ART_DATUM:
            return erzeuge<FormatDefinitionDatum, DatumFormatSatz>(formatSatz);
        case FORMAT_ART_DATUM_BEREICH:
            return erzeuge<FormatDefinitionDatumBereich, DatumBereichFormatSatz>(formatSatz);
        case FORMAT_ART_JA:
            return erzeuge<FormatDefinitionJa, JaFormatSatz>(formatSatz);
        case FORMAT_ART_JA_NEIN:
            return erzeuge<FormatDefinitionJaNein, JaNeinFormatSatz>(formatSatz);
        case FORMAT_ART_VORDEFINIERT:
            return erzeuge<FormatDefinitionVordefiniert, VordefiniertFormatSatz>(formatSatz);
        case FORMAT_ART_ENUMERATION:
            return erzeuge<FormatDefinitionString, EnumerationFormatSatz>(formatSatz);
        case FORMAT_ART_OFFENE_ENUMERATION:
            return erzeuge<FormatDefinitionString, OffeneEnumerationFormatSatz>(formatSatz);
        default:
            break;
    }
    if (datenart == nullptr) {
        throw IMetaDatenartVZApp::keinTableCache();
    }
    return std::make_unique<FormatDefinitionString>(
        *static_cast<const TabellenEnumerationFormatSatz*>(formatSatz), datenart->getTableCache());
}

}  // namespace sarvekrules_42_0
