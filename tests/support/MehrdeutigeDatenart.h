#pragma once

#include <memory>

#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/MetaDatenartVZApp.h"

// A Datenart whose field names are not unique: form /V (MaxIndex 3) holds
// /V/Betrag (unique name "Betrag") and the group /V/G (MaxIndex 4, no index
// field), whose /V/G/Betrag (unique name "GBetrag", MaxZeile 2) bears the
// same name. Values may hold printable ASCII.
namespace testsupport {

class MehrdeutigeDatenart {
public:
    MehrdeutigeDatenart();

    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *modell->getMetaDataValidierung(); }

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

}  // namespace testsupport
