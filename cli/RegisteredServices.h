#pragma once

#include <string>
#include <vector>

#include "xarcapi/StandInObjects.h"

namespace xarc::check {

// The export name of the service of that kind registered for the Datenart;
// empty when there is none.
std::string findService(const std::vector<xarcapi::PluginRegistrar::Service>& services, int kind,
                        const std::string& datenart);

}  // namespace xarc::check
