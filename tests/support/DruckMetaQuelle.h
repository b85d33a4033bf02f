#pragma once

#include "framework/IMetaModellQuelle.h"
#include "rules/base/DarstellungsInformation.h"
#include "tests/support/TestDatenart.h"

namespace testsupport {

// The test Datenart as the print data's meta-model provider, with the
// display information that converts enumerations.
class DruckMetaQuelle : public xarc::zuv2::IMetaModellQuelle {
public:
    DruckMetaQuelle() { darstellung.putLeer("KonvertiereEnumerationen", "j"); }
    const sarvekrules_42_0::IMetaDatenartVZApp* getMetaDatenart() const override {
        return &modell.datenart();
    }
    const sarvekrules_42_0::DarstellungsInformation* getDruckDarstellung() const override {
        return &darstellung;
    }

    TestDatenart modell;
    sarvekrules_42_0::DarstellungsInformation darstellung;
};

}  // namespace testsupport
