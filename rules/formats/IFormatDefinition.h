#pragma once

#include <string>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

class DarstellungsInformation;
class DarstellungsKonverter;
class FormatCheckContext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

// The type ids that getTypeId answers.
enum FormatTypId : int {
    FORMAT_ZAHL = 0,
    FORMAT_STRING = 1,
    FORMAT_DATUM = 2,
    FORMAT_DATUM_BEREICH = 3,
    FORMAT_JA = 4,
    FORMAT_JA_NEIN = 5,
    FORMAT_VORDEFINIERT = 6,
};

// A field's format: checks a value, answers properties, converts between
// internal and display form and orders two values. Built once from the
// field's generated record and immutable afterwards.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    // 0 valid; 1 a finding was reported; 2 it was reported under
    // "testIDNummer". Findings are data; only faults of the format's own data
    // (an invalid pattern, an unknown error id) throw.
    virtual int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const = 0;
    // The empty any for a key that the format does not know.
    virtual const boost::any& getProperty(const std::string& key) const = 0;
    // The format as shown to a user; empty unless a format says otherwise.
    virtual std::string getFormatText(const IMetaDataValidierung* meta,
                                      const DarstellungsInformation& info) const;
    virtual int getTypeId() const = 0;
    // toDisplay true: internal to display form; false: back. Unchanged unless
    // a format says otherwise.
    virtual std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter,
                                     bool toDisplay, const IDefdatenSteuernummer* defdaten) const;
    // -1, 0 or 1 as a sorts before, with or after b.
    virtual int compareValues(const std::string& a, const std::string& b) const = 0;

protected:
    IFormatDefinition() = default;
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
};

}  // namespace sarvekrules_42_0
