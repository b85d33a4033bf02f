#pragma once

#include <string>

#include "rules/base/FehlerLookupBasen.h"

namespace sarvekrules_42_0 {

// The standard German error-text templates. Templates carry the field as
// "$<fieldName>$" and further parameters in angle brackets; the caller
// fills them.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    // The text of a verifier error: "" for id 0 whatever the key; a key and
    // id without a text throw std::runtime_error.
    virtual std::string getFehlertext(const std::string& errorKey, int fehlerId) const;
    // The template of a formal error id 0 to 86 ("" for 0); other ids throw
    // std::runtime_error.
    virtual std::string getFormalenFehlertext(int fehlerId) const;
};

// The process-wide instance, made on first use.
const DefaultFehlerLookup& getDefaultFehlerLookup();

}  // namespace sarvekrules_42_0
