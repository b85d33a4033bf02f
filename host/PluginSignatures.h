#pragma once

// The signatures under which a host calls the plugin's exports.

#include <list>

#include "host/IHostObject.h"
#include "host/IHostServices.h"
#include "host/IPluginRegistrar.h"

namespace xarc::plugin2::iface {

using GetTypesFunc = void (*)(std::list<int>&);
using InitializeFunc = bool (*)(IPluginRegistrar*);
using DataProcessingFactory = ISarvekDataProcessingService* (*)(IHostObject*);
using ProcessingInfoFactory = IProcessingInfoService* (*)(IHostObject*);
using SchemaResolverFactory = ISchemaResolverService* (*)(IHostObject*);
using SelectListFactory = ISelectListService* (*)(IHostObject*);

}  // namespace xarc::plugin2::iface
