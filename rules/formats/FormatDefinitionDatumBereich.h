#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatEigenschaften.h"

namespace sarvekrules_42_0 {

// Generated record of a date-range field.
struct DatumBereichFormatSatz {
    const char* muster;   // the date pattern of start and end
    bool ab1900;          // the start year must be 1900 or later
    const char* trenner;  // between start and end
    // 0 none; 1 the end may lie in the next year; 2 the start may lie in the
    // previous year.
    int32_t jahreswechsel;
};

// The format of a start and an end date in one text, joined by a separator.
// Partially known dates are not allowed.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatSatz& satz);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_DATUM_BEREICH; }
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // By the start dates alone.
    int compareValues(const std::string& a, const std::string& b) const override;
    const char* getFormatPlaceholder() const override { return "<timeIntervalFormat>"; }

    const std::string& getBereichParameterText() const { return trenner_; }
    const int32_t& getBereichParameterZahl() const { return jahreswechsel_; }

private:
    std::string trenner_;
    int32_t jahreswechsel_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace sarvekrules_42_0
