#pragma once

#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/ValidationLogger.h"

namespace sarvekrules_42_0 {

// A date range of rule expressions, bounds included.
class DatumBereich {
public:
    // Throws std::runtime_error when either time is not-a-date-time.
    DatumBereich(const boost::posix_time::ptime& beginn, const boost::posix_time::ptime& ende,
                 const ValidationLogger& logger);

    // The begin is not after the end.
    bool isGueltig() const;
    // Both ranges are valid and share at least one time point (ranges that
    // meet on one day overlap).
    bool ueberschneidet(const DatumBereich& other) const;

private:
    boost::posix_time::ptime beginn;
    boost::posix_time::ptime ende;
    // The rule functions hand every range their logger; nothing here logs.
    [[maybe_unused]] ValidationLogger logger;
};

// Whether `bereich` overlaps some range of the list.
bool ueberschneidetEinen(const DatumBereich& bereich, const std::vector<DatumBereich>& liste);

}  // namespace sarvekrules_42_0
