#pragma once

#include <cstdint>

#include "rules/interfaces/SortInfo.h"

namespace sarvekrules_42_0 {

// One sort field; lists of them end with a null feld.
struct SortFeldDeskriptor {
    const char* feld;
    SortOrder order;
};

// The sort fields of one group; lists of them end with a null name.
struct SortInfoDeskriptor {
    const char* name;
    const SortFeldDeskriptor* felder;
};

// The generated record of a Datenart. Texts must not be null, but for
// appVersion.
struct DatenartDeskriptor {
    const char* wzVersion;
    char dezimaltrenner;
    bool istZieldatenart;
    bool istQuelldatenart;
    // Ended by a null text.
    const char* const* applikationsBedingungen;
    const SortInfoDeskriptor* sortInfo;
    const char* datenart;
    const char* langName;
    // 0: none.
    int32_t vz;
    // 1400 to 9999.
    uint16_t jahr;
    const char* appVersion;
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert;
    // -1: none.
    int32_t maxAnzahlUSB;
    const char* wzServletname;
    const char* wzHostname;
    bool feldnamenEindeutig;
    bool teilgenerierung;
    bool mitOberflaeche;
    bool jahressteuer;
    bool isWithFkCheck;
    bool eXMLRootGroupLevelAsRoot;
    const char* eXMLRootElementName;
    const char* eXMLSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    bool a12DV;
};

}  // namespace sarvekrules_42_0
