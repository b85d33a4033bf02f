#pragma once

#include <memory>

#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

class IMetaDatenartVZApp;

// The format kinds of generated field records.
enum FormatArt : int {
    FORMAT_ART_ZAHL = 0,
    FORMAT_ART_STRING = 1,
    FORMAT_ART_DATUM = 2,
    FORMAT_ART_DATUM_BEREICH = 3,
    FORMAT_ART_JA = 4,
    FORMAT_ART_JA_NEIN = 5,
    FORMAT_ART_VORDEFINIERT = 6,
    FORMAT_ART_ENUMERATION = 7,
    FORMAT_ART_OFFENE_ENUMERATION = 8,
    FORMAT_ART_TABELLEN_ENUMERATION = 9,
};

// The format of a field record: `formatSatz` points to the record type of
// the kind (ZahlFormatSatz, StringFormatSatz, DatumFormatSatz, ...,
// VordefiniertFormatSatz). Only kind 9 asks the Datenart, for its table
// cache, which must outlive the format; a null Datenart then throws as a
// Datenart without tables does. An unknown kind gives no format. A null record
// of a known kind throws std::invalid_argument.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(int formatArt, const void* formatSatz,
                                                           const IMetaDatenartVZApp* datenart);

}  // namespace sarvekrules_42_0
