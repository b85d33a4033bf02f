// Checks one data block of the Datenart "EUR" formally, then by its rules,
// and prints the findings and the rules' result.
#include <iostream>
#include <string>
#include <vector>

#include "EinnahmenDatenart.h"
#include "EinnahmenRegeln.h"
#include "rules/base/LoggerImpl.h"
#include "rules/base/ValidationLogger.h"
#include "rules/check/CheckCommand.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/functions/RegelLaufParameter.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/RtExternalIdentifier.h"

using namespace sarvekrules_42_0;

namespace {

struct Eintrag {
    const char* pfad;
    std::vector<int> indizes;
    const char* wert;
};

// Income, expenses above it, and expenses in a second line, which the form
// does not have.
const Eintrag BLOCK[] = {
    {"/E/Einnahmen", {1, 1}, "1000,00"},
    {"/E/Ausgaben", {1, 1}, "1200,50"},
    {"/E/Ausgaben", {1, 2}, "30,00"},
};

std::string text(const ValidationResult& r) {
    if (r == WAHR) {
        return "WAHR";
    }
    return r == FALSCH ? "FALSCH" : "NICHT_AUSWERTBAR";
}

std::string text(const RtInternalIdentifier& feld) {
    std::string t = feld.getName() + "[";
    for (std::size_t i = 0; i < feld.getIndexListe().size(); ++i) {
        t += (i == 0 ? "" : ",") + std::to_string(feld.getIndexListe()[i]);
    }
    return t + "]";
}

}  // namespace

int main() {
    const eur::EinnahmenDatenart datenart;
    std::cout << "Datenart " << datenart.modell().getName() << "\n";

    DatenImpl daten;
    for (const Eintrag& e : BLOCK) {
        const RtExternalIdentifier id(e.pfad, e.indizes, -2);
        daten.setWert(&id, e.wert);
    }
    ValidatorInternDummy validator;
    CheckCommand befehl(&validator, ValidierungsModus(), &datenart.meta(), nullptr);
    befehl.getCheckState().setDaten(&daten);
    ErgebnisFacade ergebnis;
    befehl.pruefeFormal(nullptr, &ergebnis);

    LoggerImpl stillerLogger;
    ValidationLogger logger(&stillerLogger);
    RegelLaufParameter parameter;
    eur::EinnahmenRegeln regeln(nullptr, &befehl.getCheckState(), &logger, &parameter, &datenart.meta());
    std::cout << "Regeln: " << text(regeln.pruefe(ergebnis)) << "\n";

    for (const PruefErgebnis& befund : ergebnis.getErgebnisse()) {
        std::cout << befund.kategorie << " " << befund.fehlerKey << " " << text(befund.feld) << ": "
                  << befund.text << "\n";
    }
    return 0;
}
