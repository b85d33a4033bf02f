#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Check-digit helpers of the tax numbers. Sums and products run in 64 bits:
// factors and summands come from the caller's data and may be large.
namespace sarvekrules_42_0 {

// Each throws std::domain_error "Parameter ist negativ." for x < 0.
std::int64_t mod10(std::int64_t x);
// The sum of the decimal digits; 0 for 0.
std::int64_t quersumme(std::int64_t x);
// quersumme repeated until below 10.
std::int64_t iterierteQuersumme(std::int64_t x);

// The first twelve digits of a tax number in `ziffern`; false when the
// value has fewer, or a non-digit among them, or there are not 12 factors.
bool leseZwoelfZiffern(const std::string& value, const std::vector<int>& faktoren,
                       std::array<int, 12>& ziffern);
// The sum of digit times factor over those twelve; false as above.
bool gewichteteSumme(const std::string& value, const std::vector<int>& faktoren, std::int64_t& summe);

// Valid when the weighted sum leaves 0 with check digit 0, or r with check
// digit 11 - r; so a remainder of 1 never validates.
bool pruefe11erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren);
// Over the summands (at most 12, more throw std::runtime_error): the
// iterated digit sums of mod10(digit + summand) times factor.
bool pruefe2erVerfahren(const std::string& value, int pz, const std::vector<int>& faktoren,
                        const std::vector<int>& summanden);

}  // namespace sarvekrules_42_0
