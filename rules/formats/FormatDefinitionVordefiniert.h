#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules/formats/FeldtypVordefiniert.h"
#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a field of a predefined type. A null type name reads
// as empty.
struct VordefiniertFormatSatz {
    int32_t minimumLaenge;
    int32_t maximumLaenge;
    const char* feldtyp;
};

// The format of a field of a predefined type ("IBAN", "Steuernummer", ...):
// the type's verifier checks, and its error ids become findings with the
// verifier texts.
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatSatz& satz);
    // For single values of the rule functions, which pass -1, -1.
    FormatDefinitionVordefiniert(int32_t minimumLaenge, int32_t maximumLaenge, const std::string& feldtyp);

    // The lengths apply only to "EMail" and count characters.
    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    // 0 when the verifier accepts the value, else 1; reports nothing.
    int verifyValue(const std::string& value, const IDefdatenSteuernummer* defdaten) const;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_VORDEFINIERT; }
    // Only tax numbers change, and only when the display settings ask.
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // As free text: case-blind.
    int compareValues(const std::string& a, const std::string& b) const override;

    const std::string& getFeldtypName() const { return feldtypName_; }

private:
    // The key of a verifier id; throws std::runtime_error when it is empty.
    const std::string& fehlerKey(int fehlerId) const;
    int pruefeEMailLaenge(const FormatCheckContext& kontext) const;

    int32_t minimumLaenge_;
    int32_t maximumLaenge_;
    std::string feldtypName_;
    FeldtypVordefiniert feldtyp_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace sarvekrules_42_0
