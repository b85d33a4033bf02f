#pragma once

#include <string>
#include <vector>

#include "rules/base/DatumsTeil.h"

namespace sarvekrules_42_0 {

class DarstellungsInformation;

// How a person writes dates: separator, range separator, order of the parts
// and whether leading zeros may be left out, read from display settings and
// checked together. Converts dates and date ranges between a field's
// internal pattern and that display form.
class DatumsDarstellung {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that
    // cannot be used.
    DatumsDarstellung(int veranlagungsjahr, const DarstellungsInformation& info);

    std::string getDarstellungsMuster(std::string internesMuster) const;

    // One date; the year completes patterns with day and month but no year
    // (the assessment year unless given).
    std::string datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                bool teilbekanntErlaubt) const;
    std::string datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                bool teilbekanntErlaubt, int jahr) const;
    std::string datumNachDarstellung(const std::string& wert, const std::string& internesMuster,
                                     bool teilbekanntErlaubt) const;
    std::string datumNachDarstellung(const std::string& wert, const std::string& internesMuster,
                                     bool teilbekanntErlaubt, int jahr) const;

    // A range written as start, separator, end.
    std::string datumBereichNachIntern(const std::string& wert, const std::string& internesMuster,
                                       const std::string& internerBereichTrenner,
                                       const int& jahreswechsel) const;
    std::string datumBereichNachDarstellung(const std::string& wert, const std::string& internesMuster,
                                            const std::string& internerBereichTrenner,
                                            const int& jahreswechsel) const;

    std::string getDatumBereichTrenner(const std::string& internerBereichTrenner) const;
    bool isDatumKonvertierbar(const std::string& muster) const;

    // The greatest length of a displayed date, and of a displayed range.
    int getDatumsFormatKennung(const std::string& internesMuster) const;
    int getDatumsFormatKennung(const std::string& internesMuster,
                               const std::string& internerBereichTrenner) const;
    // The length of the display pattern, and of a displayed range.
    int getDatumBereichFormatKennung(const std::string& internesMuster) const;
    int getDatumBereichFormatKennung(const std::string& internesMuster,
                                     const std::string& internerBereichTrenner) const;

private:
    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::vector<DatumsTeil> reihenfolge_;
    bool nullenOptional_;
    int veranlagungsjahr_;

    std::string konvertiere(const std::string& wert, const std::string& quellMuster,
                            const std::string& zielMuster, bool teilbekanntErlaubt, int jahr) const;
};

}  // namespace sarvekrules_42_0
