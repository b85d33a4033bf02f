/*
 * Describes a small Datenart in constant tables and builds the meta-model from them in the
 * constructor. Small helpers derive each field record from the shared number field, changing its
 * level or format. The tables end with an empty record, which must stay last.
 */
#include "tests/support/DruckTestDatenart.h"

#include "rules/formats/FormatDefinitionString.h"
#include "tests/support/KleineDatenartSaetze.h"

namespace testsupport {

using namespace sarvekrules_42_0;

namespace {

const DatenartDeskriptor DATENART = kleinerDatenartSatz();
const StringFormatSatz TEXT{-1, -1, 0, 50, "", "", false, false};

FeldDeskriptor mitEbene(FeldDeskriptor feld, int32_t ebene) {
    feld.hierarchyLevel4UsbMapping = ebene;
    return feld;
}

// Starts from a number field and replaces format kind and record together; the two must match,
// since the kind tells how the record is to be read.
FeldDeskriptor textFeld(int32_t nummer, const char* name, const char* pfad) {
    FeldDeskriptor feld = zahlFeld(nummer, name, pfad);
    feld.formatArt = FORMAT_ART_STRING;
    feld.formatSatz = &TEXT;
    return feld;
}

const FeldDeskriptor FELDER[] = {
    mitEbene(zahlFeld(1, "Nr", "/D/Nr"), -1),
    mitEbene(zahlFeld(2, "Betrag", "/D/Betrag"), 0),
    mitEbene(zahlFeld(3, "K", "/D/U/K"), -1),
    mitEbene(zahlFeld(4, "UWert", "/D/U/Wert"), -1),
    mitEbene(textFeld(5, "Schl", "/T/Schl"), -1),
    mitEbene(textFeld(6, "TWert", "/T/Wert"), -1),
    mitEbene(zahlFeld(7, "Flach", "/E/Flach"), -1),
    mitEbene(zahlFeld(8, "Tief", "/E/Tief"), 5),
    FELD_ENDE,
};

// The third value names the key field by its unique name, such as "Nr" for /D; it is empty for /E,
// which has none.
const ContainerDeskriptor CONTAINER[] = {
    {"/D", 20, "Nr", -1, nullptr}, {"/D/U", 20, "K", -1, nullptr},    {"/T", 20, "Schl", -1, nullptr},
    {"/E", 20, "", -1, nullptr},   {nullptr, 0, nullptr, 0, nullptr},
};

}  // namespace

DruckTestDatenart::DruckTestDatenart() {
    const FeldDeskriptor* const gruppen[] = {FELDER, nullptr};
    // There are no rules, yet one group is passed that holds just the end record.
    const RegelDeskriptor* const regelGruppen[] = {&REGEL_ENDE, nullptr};
    modell = std::make_unique<MetaDatenartVZApp>(&DATENART, gruppen, regelGruppen, CONTAINER, nullptr);
    darstellung.putLeer("KonvertiereEnumerationen", "j");
}

}  // namespace testsupport
