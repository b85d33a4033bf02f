#pragma once

#include <string>

#include "rules/base/DarstellungsInformation.h"
#include "rules/dates/DatumsDarstellung.h"

namespace sarvekrules_42_0 {

// Display settings read once and checked: decimal separators, the texts of
// yes and no, the conversion switches and the date presentation.
class DarstellungsKonverter {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that
    // cannot be used; the date settings are checked first.
    DarstellungsKonverter(char internerDezimalTrenner, const DarstellungsInformation& info,
                          int veranlagungsjahr);

    // The stored value, "null" when absent.
    const std::string& getDarstellungsWert(const std::string& key) const;

    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getInternerDezimalTrenner() const { return internerDezimalTrenner_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    // 0 when the display separator is '.', else 1.
    int getDezimalTrennerArt() const { return dezimalTrenner_ == '.' ? 0 : 1; }
    // The separator of a kind as a regular-expression piece.
    static std::string getDezimalTrennerMuster(int art);

    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    // Dates, by the date presentation; without any display setting the
    // conversions and the display pattern return their input.
    std::string datumNachIntern(const std::string& wert, const std::string& internesMuster,
                                bool teilbekanntErlaubt) const;
    std::string datumNachDarstellung(const std::string& wert, const std::string& internesMuster,
                                     bool teilbekanntErlaubt) const;
    std::string datumBereichNachIntern(const std::string& wert, const std::string& internesMuster,
                                       const std::string& internerBereichTrenner,
                                       const int& jahreswechsel) const;
    std::string datumBereichNachDarstellung(const std::string& wert, const std::string& internesMuster,
                                            const std::string& internerBereichTrenner,
                                            const int& jahreswechsel) const;
    std::string getDarstellungsMuster(const std::string& internesMuster) const;
    std::string getDatumBereichTrenner(const std::string& internerBereichTrenner) const;
    bool isDatumKonvertierbar(const std::string& internesMuster) const;
    int getDatumsFormatKennung(const std::string& internesMuster) const;
    int getDatumsFormatKennung(const std::string& internesMuster,
                               const std::string& internerBereichTrenner) const;
    int getDatumBereichFormatKennung(const std::string& internesMuster) const;
    int getDatumBereichFormatKennung(const std::string& internesMuster,
                                     const std::string& internerBereichTrenner) const;

private:
    DarstellungsInformation store_;
    DatumsDarstellung datum_;
    bool ohneEintraege_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char internerDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace sarvekrules_42_0
