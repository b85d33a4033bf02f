#pragma once

#include <memory>

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/RegelDeskriptor.h"

// The Datenart "EUR" as generated code describes it: the form /E (one
// copy) with the amounts Einnahmen and Ausgaben (two decimals, no sign),
// and one rule.
namespace eur {

// The rule records, ended by a record without path.
extern const sarvekrules_42_0::RegelDeskriptor REGELN[];

class EinnahmenDatenart {
public:
    EinnahmenDatenart();

    const sarvekrules_42_0::MetaDatenartVZApp& modell() const { return *datenart; }
    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *datenart->getMetaDataValidierung(); }

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> datenart;
};

}  // namespace eur
