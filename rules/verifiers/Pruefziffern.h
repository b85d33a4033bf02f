#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/verifiers/FesteMuster.h"
#include "rules/verifiers/ZehnerErgaenzung.h"

// Check-digit helpers of the tax numbers. Sums and products run in 64 bits:
// factors and summands come from the caller's data and may be large.
namespace sarvekrules_42_0 {

// Throws std::domain_error "Parameter ist negativ.".
[[noreturn]] void wirfNegativ();

// Each throws for x < 0. Inline, as the procedures call them per digit.
inline std::int64_t mod10(std::int64_t x) {
    if (x < 0) {
        wirfNegativ();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) % 10);
}
// The sum of the decimal digits; 0 for 0.
std::int64_t quersumme(std::int64_t x);
// quersumme repeated until below 10: a digit sum keeps the remainder by 9,
// so that ends at the digital root.
inline std::int64_t iterierteQuersumme(std::int64_t x) {
    if (x < 0) {
        wirfNegativ();
    }
    return x == 0 ? 0 : static_cast<std::int64_t>(1 + (static_cast<std::uint64_t>(x) - 1) % 9);
}

// Reads the twelve digits before a tax number's check digit; false when the
// value has fewer, or a non-digit among them, or there are not 12 factors.
bool leseZwoelfZiffern(const std::string& value, const std::vector<int>& faktoren, Ziffern& ziffern);

// Valid when the weighted sum leaves 0 with check digit 0, or r with check
// digit 11 - r; so a remainder of 1 never validates.
bool pruefe11erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren);
// Over the summands (at most 12, more throw std::runtime_error): the
// iterated digit sums of mod10(digit + summand) times factor.
bool pruefe2erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren,
                        const std::vector<int>& summanden);

// The four procedures on digits already read (the first twelve); false
// unless there are 12 factors.
bool pruefe11er(const Ziffern& d, int pz, const std::vector<int>& faktoren);
bool pruefe2er(const Ziffern& d, int pz, const std::vector<int>& faktoren, const std::vector<int>& summanden);
// Products of ten or more count as their last digit plus one.
bool pruefeModifiziert11er(const Ziffern& d, int pz, const std::vector<int>& faktoren);
// The remainder of the weighted sum by 11 is the check digit.
bool pruefe11erNrw(const Ziffern& d, int pz, const std::vector<int>& faktoren);

}  // namespace sarvekrules_42_0
