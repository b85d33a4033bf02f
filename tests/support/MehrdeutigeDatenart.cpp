/*
 * Builds the meta-model from constant field and container tables, each closed by an empty record,
 * and a rule group without rules. The constructor then sets the permitted characters on the
 * model's validation view, the same view that meta() hands out.
 */
#include "tests/support/MehrdeutigeDatenart.h"

#include "tests/support/KleineDatenartSaetze.h"

namespace testsupport {

using namespace sarvekrules_42_0;

namespace {

const DatenartDeskriptor DATENART = kleinerDatenartSatz();

const FeldDeskriptor FELDER[] = {
    zahlFeld(1, "Betrag", "/V/Betrag"),
    zahlFeld(2, "GBetrag", "/V/G/Betrag", 2),
    FELD_ENDE,
};

const ContainerDeskriptor CONTAINER[] = {
    {"/V", 3, "", -1, nullptr},
    {"/V/G", 4, "", -1, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

}  // namespace

MehrdeutigeDatenart::MehrdeutigeDatenart() {
    const FeldDeskriptor* const gruppen[] = {FELDER, nullptr};
    const RegelDeskriptor* const regelGruppen[] = {&REGEL_ENDE, nullptr};
    modell = std::make_unique<MetaDatenartVZApp>(&DATENART, gruppen, regelGruppen, CONTAINER, nullptr);
    modell->getMetaDataValidierung()->setErlaubteZeichen(druckbaresAscii());
}

}  // namespace testsupport
