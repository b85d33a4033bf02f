#pragma once

#include "framework/BasePluginService.h"
#include "host/IHostServices.h"

namespace xarc::zuv2 {

// The select-list service of a plugin that offers no select list.
class SelectEmptyListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    explicit SelectEmptyListService(plugin2::iface::IHostObject* hostObjekt);

    // Always ResultCode::SelectListNotAvailable.
    int getSelectList(const std::string& listName, Eintraege& eintraege) override;
};

}  // namespace xarc::zuv2
