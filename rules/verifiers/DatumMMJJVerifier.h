#pragma once

#include "rules/interfaces/IFeldtypVordefiniert.h"

namespace sarvekrules_42_0 {

// A month and a two-digit year, "MM.JJ"; any year.
class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 401.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToIntern(const std::string& value,
                                                        const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
};

const DatumMMJJVerifier& getDatumMMJJVerifier();

}  // namespace sarvekrules_42_0
