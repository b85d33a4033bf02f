#pragma once

#include <cstdint>

namespace sarvekrules_42_0 {

// One entry of a field's SbKz table: an index value per repeating level,
// outermost first, and the two texts.
struct SbKzEintrag {
    int32_t indizes[5];
    const char* text1;
    const char* text2;
};

// The generated record of one field. Texts must not be null unless said;
// arrays of records end with a record whose pfadName is null.
struct FeldDeskriptor {
    int32_t validierung;
    uint64_t anzahlVordruckPflichtfeld;
    const uint32_t* vordruckPflichtfeld;
    uint64_t anzahlPflichtfeld;
    const uint32_t* pflichtfeld;
    const char* uniqueName;
    const char* pfadName;
    int32_t maxZeile;
    // Read by the Datenart only.
    bool pflichtfeldKandidat;
    int32_t formatArt;
    const void* formatSatz;
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    bool ersteSeiteFeld;
    const char* vordruckZeilennummer;
    bool globalesFeld;
    bool transientField;
    const char* druckText;
    const char* oberflaechenText;
    bool explicitlyMandatory;
    // May be null: no index field.
    const char* indexFieldRequired4SbKzQuery;
    bool indexField;
    int32_t hierarchyLevel4UsbMapping;
    uint64_t anzahlSbKzRepetition1;
    // May be null: the property stays unset.
    const int32_t* sbKzRepetition1;
    uint64_t anzahlSbKz;
    const SbKzEintrag* sbKz;
};

}  // namespace sarvekrules_42_0
