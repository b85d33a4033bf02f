#include "rules/check/ValidierungsModus.h"

#include <ctime>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "utility/Clock.h"

namespace sarvekrules_42_0 {

namespace {

// The clock seam's reading in local time; a failed conversion throws
// instead of giving 1970.
boost::posix_time::ptime lokaleZeitJetzt() {
    const std::time_t sekunden = static_cast<std::time_t>(xarc::util::currentWallTime().seconds);
    std::tm lokal{};
    if (localtime_r(&sekunden, &lokal) == nullptr) {
        throw std::runtime_error("could not convert calendar time to local time");
    }
    return boost::posix_time::ptime(
        boost::gregorian::date(static_cast<unsigned short>(lokal.tm_year + 1900),
                               static_cast<unsigned short>(lokal.tm_mon + 1),
                               static_cast<unsigned short>(lokal.tm_mday)),
        boost::posix_time::time_duration(lokal.tm_hour, lokal.tm_min, lokal.tm_sec));
}

}  // namespace

ValidierungsModus::ValidierungsModus() : heute(lokaleZeitJetzt()) {}

const ValidierungsModus& ValidierungsModus::getStandard() {
    static const ValidierungsModus standard;
    return standard;
}

}  // namespace sarvekrules_42_0
