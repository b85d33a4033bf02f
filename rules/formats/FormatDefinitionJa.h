#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a check box that is absent or holds its one text.
struct JaFormatSatz {
    const char* wahr;
};

// The format of a field that holds only the "yes" text. The display
// information may name another display text ("WertWahr").
class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormatSatz& satz);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_JA; }
    // With a configured display text every non-empty value becomes it (or,
    // back, the record's text).
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // All values are equal.
    int compareValues(const std::string& a, const std::string& b) const override;

private:
    std::string wahr_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace sarvekrules_42_0
