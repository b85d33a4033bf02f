#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/base/DarstellungsInformation.h"

namespace sarvekrules_42_0 {

class IDefdatenSteuernummer;

// How a check runs: the caller's tax data for the formats, the display
// settings, and whether findings are reported (meldeModus 1: not).
class ValidierungsModus {
public:
    // Throws std::runtime_error when the clock cannot be read in local time.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus& other) = default;
    ValidierungsModus& operator=(const ValidierungsModus& other) = default;
    virtual ~ValidierungsModus() = default;

    // The default mode, built on first use.
    static const ValidierungsModus& getStandard();

    const IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellung;
    int32_t pruefModus = 2;
    int32_t meldeModus = 2;
    // Local time at construction, to the second.
    boost::posix_time::ptime heute;
};

}  // namespace sarvekrules_42_0
