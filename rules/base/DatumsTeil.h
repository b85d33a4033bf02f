#pragma once

#include <string>

namespace sarvekrules_42_0 {

// One part of a date pattern: its pattern letter and the text of zeros that
// stands for a value left open. The four instances are function-local
// statics, so date code may use them during start-up in any order.
class DatumsTeil {
public:
    DatumsTeil(char buchstabe, std::string nullText);

    static const DatumsTeil& jahr();    // 'y', "0000"
    static const DatumsTeil& monat();   // 'M', "00"
    static const DatumsTeil& tag();     // 'd', "00"
    static const DatumsTeil& stunde();  // 'H', "00"

    // 'J', 'M' and 'T' (Jahr, Monat, Tag) give year, month and day; any
    // other letter throws std::runtime_error "Unerlaubte Eingabe <letter>".
    static const DatumsTeil& fromBuchstabe(char buchstabe);

    char getBuchstabe() const { return buchstabe; }
    std::string getNullText() const { return nullText; }
    // The letter occurs anywhere in the text.
    bool kommtVorIn(const std::string& text) const;
    // Only the letters are compared.
    bool operator==(const DatumsTeil& other) const { return buchstabe == other.buchstabe; }

private:
    char buchstabe;
    std::string nullText;
};

}  // namespace sarvekrules_42_0
