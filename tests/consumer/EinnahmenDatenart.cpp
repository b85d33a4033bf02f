#include "EinnahmenDatenart.h"

#include <unordered_set>

#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/meta/ContainerDeskriptor.h"
#include "rules/meta/DatenartDeskriptor.h"
#include "rules/meta/FeldDeskriptor.h"

namespace eur {

using namespace sarvekrules_42_0;

namespace {

const char* const BEDINGUNGEN[] = {nullptr};
const SortInfoDeskriptor SORTIERUNG[] = {{nullptr, nullptr}};

const DatenartDeskriptor DATENART = {
    "1",   ',',  false, false, BEDINGUNGEN, SORTIERUNG, "EUR", "Einnahmen und Ausgaben",
    2021,  2021, "1.0", "ESt", "1",         "B",        true,  -1,
    "s",   "h",  true,  false, false,       false,      false, false,
    "EUR", "1",  "n",   "av",  "an",        false};

// Amounts: no sign, at most 9 digits before and 2 after the comma.
const ZahlFormatSatz BETRAG{false, true, false, 9, -1, 2, -1, 1, -1, 12, true, "", ""};

const FeldDeskriptor FELDER[] = {
    {1,     0,  nullptr, 0,       nullptr, "Einnahmen", "/E/Einnahmen", 1,  false, FORMAT_ART_ZAHL, &BETRAG,
     "",    "", "",      false,   "",      false,       false,          "", "",    false,           nullptr,
     false, 0,  0,       nullptr, 0,       nullptr},
    {2,     0,  nullptr, 0,       nullptr, "Ausgaben", "/E/Ausgaben", 1,  false, FORMAT_ART_ZAHL, &BETRAG,
     "",    "", "",      false,   "",      false,      false,         "", "",    false,           nullptr,
     false, 0,  0,       nullptr, 0,       nullptr},
    {},
};

const ContainerDeskriptor CONTAINER[] = {
    {"/E", 1, "", -1, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

const RegelFeldReferenz REFERENZEN[] = {
    {1, "1,1", -2, nullptr, nullptr},
    {2, "1,1", -2, nullptr, nullptr},
};

}  // namespace

const RegelDeskriptor REGELN[] = {
    {"AusgabenHoechstensEinnahmen", "/E/AusgabenHoechstensEinnahmen", "100001",
     "Die Ausgaben dürfen die Einnahmen nicht übersteigen.", "Fehler", 2, REFERENZEN, "Ausgaben"},
    {},
};

EinnahmenDatenart::EinnahmenDatenart() {
    const FeldDeskriptor* const feldGruppen[] = {FELDER, nullptr};
    const RegelDeskriptor* const regelGruppen[] = {REGELN, nullptr};
    datenart = std::make_unique<MetaDatenartVZApp>(&DATENART, feldGruppen, regelGruppen, CONTAINER, nullptr);
    std::unordered_set<unsigned short> zeichen;
    for (unsigned short c = 0x20; c < 0x7F; ++c) {
        zeichen.insert(c);
    }
    datenart->getMetaDataValidierung()->setErlaubteZeichen(zeichen);
}

}  // namespace eur
