#pragma once

#include <string>

namespace sarvekrules_42_0 {

class DarstellungsKonverter;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// Everything one check of one field value needs. Lives for one call of
// IFormatDefinition::checkValue; copies are member-wise, so a check may run
// on a copy with a replaced value.
class FormatCheckContext {
public:
    // A null konverter is refused with std::invalid_argument: every format
    // reads its separators and texts from it.
    FormatCheckContext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool silent,
                       const DarstellungsKonverter* konverter, const IDefdatenSteuernummer* zusatzObjekt,
                       const ValidationLogger* logger, const IDaten* daten, bool pamo);

    const std::string& getWert() const { return wert_; }
    void setWert(const std::string& wert) { wert_ = wert; }
    const IIdentifier* getIdentifier() const { return identifier_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    // Findings are worded but not sent; the check's result stays the same.
    bool isSilent() const { return silent_; }
    const DarstellungsKonverter& getDarstellungsKonverter() const { return *konverter_; }
    const IDefdatenSteuernummer* getZusatzObjekt() const { return zusatzObjekt_; }
    // May be null: then nothing is logged.
    const ValidationLogger* getLogger() const { return logger_; }
    // May be null: then the field's path reads as the empty text.
    const IDaten* getDaten() const { return daten_; }
    // Texts come from the PaMo lookup instead of the default one.
    bool isPamo() const { return pamo_; }

private:
    std::string wert_;
    const IIdentifier* identifier_;
    IErgebnis* ergebnis_;
    bool silent_;
    const DarstellungsKonverter* konverter_;
    const IDefdatenSteuernummer* zusatzObjekt_;
    const ValidationLogger* logger_;
    const IDaten* daten_;
    bool pamo_;
};

}  // namespace sarvekrules_42_0
