#pragma once

#include <string>

#include "rules/base/DefaultFehlerLookup.h"

namespace sarvekrules_42_0 {

// The verifier texts without their field prefix, for messages that name no
// field: a text "Feld ...: rest" becomes "rest"; others stay as they are.
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFehlertext(const std::string& errorKey, int fehlerId) const override;
};

}  // namespace sarvekrules_42_0
