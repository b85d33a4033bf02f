#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/DarstellungsInformation.h"

namespace sarvekrules_42_0 {

class IDefdatenSteuernummer;

// The run parameters that generated rule code hands the rule functions.
struct RegelLaufParameter {
    // Kept for the generated code; the rule functions never read it.
    const void* aufruferWort1 = nullptr;
    // Handed unchanged to the verification of predefined field types.
    const IDefdatenSteuernummer* verifierParameter = nullptr;
    // The display settings with which date ranges are read.
    DarstellungsInformation darstellung;
    // Kept for the generated code; the rule functions never read it.
    const void* aufruferWort2 = nullptr;
    // The time point of the run, for the current date and time of rules.
    boost::posix_time::ptime pruefZeitpunkt;
};

}  // namespace sarvekrules_42_0
