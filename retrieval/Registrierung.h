#pragma once

#include "host/IPluginRegistrar.h"

namespace xarc::datenabholung {

// Tells the host the plugin's versions and its 21 services with the
// Datenarten each serves. The registrar's answers are not used.
void registriereDienste(plugin2::iface::IPluginRegistrar& registrar);

}  // namespace xarc::datenabholung
