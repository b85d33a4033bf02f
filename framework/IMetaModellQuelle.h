#pragma once

#include "rules/interfaces/IMetaDatenartVZApp.h"

namespace sarvekrules_42_0 {
class DarstellungsInformation;
}

namespace xarc::zuv2 {

// Hands the print data the meta model of the request's Datenart. The
// framework does not build display information itself (it lies above the
// framework), so the provider also gives the one enumeration values are
// printed with.
class IMetaModellQuelle {
public:
    virtual ~IMetaModellQuelle() = default;
    // Null when there is no meta model.
    virtual const sarvekrules_42_0::IMetaDatenartVZApp* getMetaDatenart() const = 0;
    // Display information with "KonvertiereEnumerationen" = "j"; null
    // converts with the default display.
    virtual const sarvekrules_42_0::DarstellungsInformation* getDruckDarstellung() const = 0;
};

}  // namespace xarc::zuv2
