/*
 * Supplies the date parts as shared constants, built on first use, and translates German input
 * letters into three of them.
 */
#include "rules/base/DatumsTeil.h"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace sarvekrules_42_0 {

DatumsTeil::DatumsTeil(char buchstabe, std::string nullText)
    : buchstabe(buchstabe), nullText(std::move(nullText)) {}

const DatumsTeil& DatumsTeil::jahr() {
    static const DatumsTeil teil('y', "0000");
    return teil;
}

const DatumsTeil& DatumsTeil::monat() {
    static const DatumsTeil teil('M', "00");
    return teil;
}

const DatumsTeil& DatumsTeil::tag() {
    static const DatumsTeil teil('d', "00");
    return teil;
}

const DatumsTeil& DatumsTeil::stunde() {
    static const DatumsTeil teil('H', "00");
    return teil;
}

// Input letters are not pattern letters: 'J' gives the part with 'y' and 'T' the one with 'd'.
// Case counts, and the hour has no input letter, so 'H' throws.
const DatumsTeil& DatumsTeil::fromBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return jahr();
        case 'M':
            return monat();
        case 'T':
            return tag();
        default: {
            std::ostringstream text;
            text << "Unerlaubte Eingabe " << buchstabe;
            throw std::runtime_error(text.str());
        }
    }
}

// The search is case-sensitive: "dd.MM.yyyy" contains day, month and year, but not the hour.
bool DatumsTeil::kommtVorIn(const std::string& text) const {
    return text.find(buchstabe) != std::string::npos;
}

}  // namespace sarvekrules_42_0
