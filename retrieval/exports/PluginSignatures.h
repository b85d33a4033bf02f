#pragma once

// The signatures under which a host calls the plugin's exports.

#include <list>

#include "host/IHostObject.h"
#include "host/IHostServices.h"
#include "host/IPluginRegistrar.h"

namespace xarc::datenabholung {

using GetTypesFunc = void (*)(std::list<int>&);
using InitializeFunc = bool (*)(plugin2::iface::IPluginRegistrar*);
using DataProcessingFactory = plugin2::iface::ISarvekDataProcessingService* (*)(plugin2::iface::IHostObject*);
using ProcessingInfoFactory = plugin2::iface::IProcessingInfoService* (*)(plugin2::iface::IHostObject*);
using SchemaResolverFactory = plugin2::iface::ISchemaResolverService* (*)(plugin2::iface::IHostObject*);
using SelectListFactory = plugin2::iface::ISelectListService* (*)(plugin2::iface::IHostObject*);

}  // namespace xarc::datenabholung
