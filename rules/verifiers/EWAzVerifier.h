#pragma once

#include "rules/interfaces/IFeldtypVordefiniert.h"

namespace sarvekrules_42_0 {

// Assessment file numbers (Einheitswert-Aktenzeichen): 13 to 19 digits that
// begin with the state and tax office; the display form ends with "@" and
// the state's abbreviation. Every operation throws std::invalid_argument
// for null data.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1601, 1602, 1603 or 1606.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    // Throws std::invalid_argument for an abbreviation that the data or the
    // state table do not know.
    std::pair<std::string, std::string> convertToIntern(const std::string& value,
                                                        const IDefdatenSteuernummer* defdaten) const override;
    // The display digits, without separators, "@" and abbreviation.
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

    // Check-digit procedures 0, 1, 2 and 4 over the digits without the kind
    // digit, the check digit at laenge - 1; false for a text too short for
    // the procedure or `laenge`, or a non-digit where it reads. Any other
    // procedure throws std::runtime_error.
    static bool pruefeVerfahren(const std::string& ziffern, int laenge, int verfahren);
};

const EWAzVerifier& getEWAzVerifier();

}  // namespace sarvekrules_42_0
