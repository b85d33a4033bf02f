#pragma once

#include <string>
#include <utility>

#include "rules/interfaces/IFeldtypVordefiniert.h"

namespace sarvekrules_42_0 {

// The base of the verifiers whose display and internal forms are the same:
// both conversions hand the value back with no message and read no data.
class UnkonvertierterVerifier : public IFeldtypVordefiniert {
public:
    std::pair<std::string, std::string> convertToIntern(const std::string& value,
                                                        const IDefdatenSteuernummer*) const final {
        return {value, std::string()};
    }
    std::pair<std::string, std::string> convertToOberflaeche(const std::string& value,
                                                             const IDefdatenSteuernummer*) const final {
        return {value, std::string()};
    }
};

}  // namespace sarvekrules_42_0
