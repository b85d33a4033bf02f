#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a date field.
struct DatumFormatSatz {
    const char* muster;  // the date pattern, e.g. dd.MM.yyyy
    bool ab1900;         // the year must be 1900 or later
    int32_t teilBekanntArt;
};

// The format of date fields. The check applies the pattern in its display
// form; a field may allow dates with parts given as zeros.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatSatz& satz);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_DATUM; }
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // By point in time; partially known dates after the known dates of their
    // period.
    int compareValues(const std::string& a, const std::string& b) const override;

    const std::string& getDateFormat() const { return muster_; }
    // The placeholder of the format text in this format's error texts.
    virtual const char* getFormatPlaceholder() const { return "<dateFormat>"; }

    bool isTeilbekanntErlaubt() const { return teilBekanntArt_ != 0; }
    // A pattern as error texts show it: dd.MM.yyyy gives TT.MM.JJJJ.
    static std::string getFormatTextFuerMuster(const std::string& muster);

protected:
    // The template of the id with this format's placeholder filled, reported
    // under the key.
    int reportDatumFehler(const FormatCheckContext& kontext, const std::string& formatText, int fehlerId,
                          const char* errorKey) const;
    bool isAb1900() const { return ab1900_; }
    // The year that completes dates written without one.
    static int ergaenzungsJahr(const IMetaDataValidierung* meta);
    // The pattern as the "Format" property shows it.
    static std::string anzeigeMuster(const std::string& muster);

private:
    std::string muster_;
    bool ab1900_;
    int32_t teilBekanntArt_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace sarvekrules_42_0
