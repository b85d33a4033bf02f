#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a field that holds the "yes" or the "no" text.
struct JaNeinFormatSatz {
    const char* wahr;
    const char* falsch;
};

// The format of a yes/no field. The display information may name other
// display texts ("WertWahr", "WertFalsch").
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatSatz& satz);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_JA_NEIN; }
    // Swaps the record's and the configured texts; other values stay.
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // The true text sorts first.
    int compareValues(const std::string& a, const std::string& b) const override;

private:
    std::string wahr_;
    std::string falsch_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace sarvekrules_42_0
