#pragma once

#include <cstdint>
#include <unordered_set>

#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/meta/DatenartDeskriptor.h"
#include "rules/meta/FeldDeskriptor.h"
#include "rules/meta/RegelDeskriptor.h"

// Records of a small VZ-based Datenart "A_D_2021_1" without application
// conditions and sort information, for tests and benchmarks that build
// their own fields.
namespace testsupport {

inline const char* const KEINE_BEDINGUNGEN[] = {nullptr};
inline const sarvekrules_42_0::SortInfoDeskriptor KEINE_SORTIERUNG[] = {{nullptr, nullptr}};
inline const sarvekrules_42_0::ZahlFormatSatz ZAHL_SATZ{false, true, true, -1,    -1, -1, -1,
                                                        1,     -1,   5,    false, "", ""};

inline sarvekrules_42_0::DatenartDeskriptor kleinerDatenartSatz() {
    return {"1",
            ',',
            false,
            false,
            KEINE_BEDINGUNGEN,
            KEINE_SORTIERUNG,
            "D",
            "Lang",
            2021,
            2021,
            "3.2",
            "A",
            "V",
            "B",
            true,
            -1,
            "s",
            "h",
            false,
            false,
            false,
            false,
            false,
            false,
            "R",
            "1",
            "n",
            "av",
            "an",
            false};
}

// A field of the given format kind and record, with empty texts and no lists.
inline sarvekrules_42_0::FeldDeskriptor formatFeld(int32_t nummer, const char* name, const char* pfad,
                                                   int32_t formatArt, const void* satz,
                                                   int32_t maxZeile = 1) {
    return {nummer, 0,       nullptr, 0,  nullptr, name,    pfad,  maxZeile, false, formatArt,
            satz,   "",      "",      "", false,   "",      false, false,    "",    "",
            false,  nullptr, false,   0,  0,       nullptr, 0,     nullptr};
}

// A number field with empty texts and no lists.
inline sarvekrules_42_0::FeldDeskriptor zahlFeld(int32_t nummer, const char* name, const char* pfad,
                                                 int32_t maxZeile = 1) {
    return formatFeld(nummer, name, pfad, sarvekrules_42_0::FORMAT_ART_ZAHL, &ZAHL_SATZ, maxZeile);
}

// The record as `aendere` leaves it, for fields that differ from a default.
constexpr sarvekrules_42_0::FeldDeskriptor mit(sarvekrules_42_0::FeldDeskriptor rec,
                                               void (*aendere)(sarvekrules_42_0::FeldDeskriptor&)) {
    aendere(rec);
    return rec;
}

// Printable ASCII, the characters values of these Datenarten may hold.
inline std::unordered_set<unsigned short> druckbaresAscii() {
    std::unordered_set<unsigned short> zeichen;
    for (unsigned short c = 0x20; c < 0x7F; ++c) {
        zeichen.insert(c);
    }
    return zeichen;
}

// The records that end the arrays.
inline const sarvekrules_42_0::FeldDeskriptor FELD_ENDE{};
inline const sarvekrules_42_0::RegelDeskriptor REGEL_ENDE{};

}  // namespace testsupport
