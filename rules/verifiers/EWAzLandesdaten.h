#pragma once

#include <set>
#include <string>

#include "rules/base/Regex.h"

// The per-state knowledge of the assessment file numbers, built into the
// system; only whether an abbreviation is allowed is the caller's.
namespace sarvekrules_42_0 {

inline constexpr char KUERZEL_NW[] = "NW";
inline constexpr char KUERZEL_SH[] = "SH";

struct EWAzLand {
    const char* kuerzel;
    // One digit for NW (5) and BY (9), two for the others.
    int nummer;
    // How many of the four tax-office digits the display form shows.
    int stellenFinanzamt;
    // The required digit at position 4 of the internal form.
    int artZiffer;
    // The internal form has laenge + 1 digits.
    int laenge;
    // The check-digit procedure; 3 is the tax-number check.
    int verfahren;
};

// Null for a number or abbreviation outside the table.
const EWAzLand* findeLand(int nummer);
const EWAzLand* findeLand(const std::string& kuerzel);
// The state's display layout, compiled on first use.
const Regex& getLayout(const EWAzLand& land);

// The tax-office numbers of a prefix (the first two digits), one list for
// each of 20 prefixes; std::invalid_argument for any other.
std::set<int> getFinanzamtsnummern(int praefix);
// Inserts every number from `erste` to `letzte`.
void addNummernBereich(std::set<int>& nummern, int erste, int letzte);
// The lists built once; null for a prefix without list.
const std::set<int>* findeFinanzamtsliste(int praefix);

}  // namespace sarvekrules_42_0
