#pragma once

#include <string>
#include <utility>

namespace sarvekrules_42_0 {

class IDefdatenSteuernummer;

// The verifier of one predefined field type. Every operation accepts a null
// `defdaten`; each verifier says what it does then.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    // The verifier's error id; 0 for a valid value.
    virtual int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const = 0;
    // Display form to internal form. The pair holds the converted value (or
    // the unchanged input) and a message, empty on success.
    virtual std::pair<std::string, std::string> convertToIntern(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const = 0;
    // Internal form to display form, the pair as above.
    virtual std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace sarvekrules_42_0
