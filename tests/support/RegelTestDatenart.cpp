/*
 * Builds the meta-model for the rule-function tests from constant format, field and container
 * tables. Each field record points to one of the format records, and several fields share one. The
 * constructor passes the tables on with an empty rule group, then sets the permitted characters on
 * the view that meta() returns. Apart from the model, zeilenFeld builds the index template with
 * which a rule addresses a field of the current row.
 */
#include "tests/support/RegelTestDatenart.h"

#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/dates/DatumParser.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "tests/support/KleineDatenartSaetze.h"

namespace testsupport {

using namespace sarvekrules_42_0;

namespace {

// Changes a copy of the shared record, so the other small Datenarten keep their own setting.
DatenartDeskriptor mitEindeutigenNamen() {
    DatenartDeskriptor satz = kleinerDatenartSatz();
    satz.feldnamenEindeutig = true;
    return satz;
}

const DatenartDeskriptor DATENART = mitEindeutigenNamen();

// The two number formats differ in the first value alone, the permission for a sign.
const ZahlFormatSatz MIT_VORZEICHEN{true, true, false, 9, -1, 2, -1, 1, -1, 12, false, "", ""};
const ZahlFormatSatz OHNE_VORZEICHEN{false, true, false, 9, -1, 2, -1, 1, -1, 12, false, "", ""};
const StringFormatSatz TEXT{-1, 40, 0, 40, "", "", true, false};
const DatumFormatSatz DATUM{"dd.MM.yyyy", false, Bekannt};
const DatumFormatSatz TAG_OPTIONAL{"dd.MM.yyyy", false, TagOptional};
const DatumBereichFormatSatz ZEITRAUM{"dd.MM.yyyy", false, "-", 0};
const VordefiniertFormatSatz IBAN{15, 34, "IBAN"};

// formatFeld takes the format record as an untyped pointer, so the compiler does not check that it
// fits the format kind beside it. KArt is marked as index field here and named again as the key of
// /K in CONTAINER; both places must agree.
const FeldDeskriptor FELDER[] = {
    formatFeld(1, "ZBetrag", "/R/Z/ZBetrag", FORMAT_ART_ZAHL, &MIT_VORZEICHEN),
    formatFeld(2, "ZMenge", "/R/Z/ZMenge", FORMAT_ART_ZAHL, &OHNE_VORZEICHEN),
    formatFeld(3, "ZText", "/R/Z/ZText", FORMAT_ART_STRING, &TEXT),
    formatFeld(4, "ZDatum", "/R/Z/ZDatum", FORMAT_ART_DATUM, &DATUM),
    formatFeld(5, "ZMonat", "/R/Z/ZMonat", FORMAT_ART_DATUM, &TAG_OPTIONAL),
    formatFeld(6, "Zeitraum", "/R/Zeitraum", FORMAT_ART_DATUM_BEREICH, &ZEITRAUM),
    formatFeld(7, "IBAN", "/R/IBAN", FORMAT_ART_VORDEFINIERT, &IBAN),
    formatFeld(8, "UNr", "/U/UNr", FORMAT_ART_ZAHL, &OHNE_VORZEICHEN),
    formatFeld(9, "UBetrag", "/U/UBetrag", FORMAT_ART_ZAHL, &MIT_VORZEICHEN),
    mit(formatFeld(10, "KArt", "/K/KArt", FORMAT_ART_STRING, &TEXT),
        [](FeldDeskriptor& f) { f.indexField = true; }),
    formatFeld(11, "KBetrag", "/K/KBetrag", FORMAT_ART_ZAHL, &MIT_VORZEICHEN),
    formatFeld(12, "RZeile", "/R/RZeile", FORMAT_ART_STRING, &TEXT, 20),
    FELD_ENDE,
};

// /U sets its limit of 3 in the fourth value and names its index field by path, whereas /K names
// its key by unique name in the third.
const ContainerDeskriptor CONTAINER[] = {
    {"/R", 2, "", -1, nullptr},        {"/R/Z", RegelTestDatenart::MAX_ZEILEN, "", -1, nullptr},
    {"/U", 0, "", 3, "/U/UNr"},        {"/K", 3, "KArt", -1, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

}  // namespace

RegelTestDatenart::RegelTestDatenart() {
    const FeldDeskriptor* const gruppen[] = {FELDER, nullptr};
    const RegelDeskriptor* const regelGruppen[] = {&REGEL_ENDE, nullptr};
    modell = std::make_unique<MetaDatenartVZApp>(&DATENART, gruppen, regelGruppen, CONTAINER, nullptr);
    modell->getMetaDataValidierung()->setErlaubteZeichen(druckbaresAscii());
}

// The levels are added in index order: -1 takes form and row from the state, 1 is fixed. With the
// state at form 2, row 57, the field is addressed as [2, 57, 1].
sarvekrules_42_0::FeldIndexTemplate zeilenFeld(const std::string& feld) {
    return sarvekrules_42_0::FeldIndexTemplateBuilder()
        .setFeldname(feld)
        .setArt(-2)
        .addEbene(-1)
        .addEbene(-1)
        .addEbene(1)
        .build();
}

}  // namespace testsupport
