#pragma once

#include <cstdint>
#include <string>

namespace sarvekrules_42_0 {

// The start or the end of a period, used where missing date parts are
// completed (January 1st or December 31st).
class DatumGrenze {
public:
    static const DatumGrenze ANFANG;
    static const DatumGrenze ENDE;

    constexpr explicit DatumGrenze(std::int64_t wert) : wert_(wert) {}

    // ANFANG for true, ENDE for false.
    static const DatumGrenze& fromBool(bool anfang) { return anfang ? ANFANG : ENDE; }

    constexpr std::int64_t getWert() const { return wert_; }
    // "01" at the start, "12" at the end.
    std::string getMonat() const;

private:
    std::int64_t wert_;
};

// Constant-initialised, so that no start-up order between files matters.
inline constexpr DatumGrenze DatumGrenze::ANFANG{0};
inline constexpr DatumGrenze DatumGrenze::ENDE{1};

}  // namespace sarvekrules_42_0
