#pragma once

// The XPaths of the request document and the field paths the checks read,
// as two parallel tables each, ended by a null entry.

namespace xarc::datenabholung {

// Version-12 Datenarten and PaMo.
extern const char* const XPATH_TABLE_DATENABHOLUNG[];
extern const char* const FELD_TABLE_DATENABHOLUNG[];

// Statusabfrage_16.
extern const char* const XPATH_TABLE_STATUSABFRAGE_16[];
extern const char* const FELD_TABLE_STATUSABFRAGE_16[];

}  // namespace xarc::datenabholung
