#pragma once

#include <string>

#include "rules/base/DefaultFehlerLookup.h"

namespace sarvekrules_42_0 {

// The texts of the PaMo procedure: some formal templates and the federal
// tax number's text differ; everything else is the standard text.
class PamoFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFehlertext(const std::string& errorKey, int fehlerId) const override;
    std::string getFormalenFehlertext(int fehlerId) const override;
};

// The process-wide instance, made on first use.
const PamoFehlerLookup& getPamoFehlerLookup();

}  // namespace sarvekrules_42_0
