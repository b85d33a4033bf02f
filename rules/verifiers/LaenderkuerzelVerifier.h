#pragma once

#include "rules/interfaces/IFeldtypVordefiniert.h"

namespace sarvekrules_42_0 {

// A state abbreviation that the caller's data know.
class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 801; 0 with null data whatever the text.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToIntern(const std::string& value,
                                                        const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier();

}  // namespace sarvekrules_42_0
