#pragma once

#include <memory>

#include "framework/IMetaModellQuelle.h"
#include "rules/base/DarstellungsInformation.h"
#include "rules/meta/MetaDatenartVZApp.h"

// A small Datenart of keyed groups for the print data, beside the test
// Datenart so that each grows on its own: /D keyed by the number /D/Nr with
// the group /D/U keyed by the number /D/U/K inside, /T keyed by the text
// /T/Schl, and /E without index fields. /D/Betrag takes its kind from
// level 0 (HierarchyLevel4UsbMapping 0), /E/Tief from level 5, which no
// index list of /E reaches. Field names are not unique.
namespace testsupport {

class DruckTestDatenart : public xarc::zuv2::IMetaModellQuelle {
public:
    DruckTestDatenart();

    const sarvekrules_42_0::IMetaDatenartVZApp* getMetaDatenart() const override { return modell.get(); }
    const sarvekrules_42_0::DarstellungsInformation* getDruckDarstellung() const override {
        return &darstellung;
    }

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
    sarvekrules_42_0::DarstellungsInformation darstellung;
};

}  // namespace testsupport
