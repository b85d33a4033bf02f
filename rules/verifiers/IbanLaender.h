#pragma once

#include <array>
#include <string_view>

namespace sarvekrules_42_0 {

// The 37 IBAN countries and the layout of each.
struct IbanLand {
    const char* land;
    // Whole-match pattern: the country, then runs of [0-9], [A-Z] or
    // [a-zA-Z0-9] with a count each.
    const char* muster;
};

// The rows, sorted by country code.
const std::array<IbanLand, 37>& getIbanLaender();

// The row of exactly this country code (byte-wise, so lower case never
// matches); null for any other.
const IbanLand* findeIbanLand(std::string_view land);

// Whether the value meets the country's layout. The layout is read into a
// scanner once per country, on first use.
bool passtIbanAufbau(const IbanLand& land, std::string_view value);

}  // namespace sarvekrules_42_0
