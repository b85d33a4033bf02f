#pragma once

#include <string>

#include "framework/IMetaModellQuelle.h"
#include "framework/XPathMapping.h"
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

// Maps the elements of a request's <Druck> below payload onto the test
// Datenart's fields: Betrag and Farbe of /V and, per <G>, the keyed group
// /V/G with its key Art and its Betrag.
inline void addDruckMapping(xarc::zuv2::XPathMapping& mapping, const std::string& payload) {
    const std::string druck = payload + "/Druck[1]";
    mapping.addMapping(druck + "/Betrag[1]", "/V/Betrag");
    mapping.addMapping(druck + "/Farbe[1]", "/V/Farbe");
    mapping.addMapping(druck + "/G[%2]/Art[%3]", "/V/G/Art");
    mapping.addMapping(druck + "/G[%2]/Betrag[%3]", "/V/G/Betrag");
}

}  // namespace testsupport
