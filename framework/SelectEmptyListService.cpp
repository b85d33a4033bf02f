#include "framework/SelectEmptyListService.h"

#include "framework/ResultCode.h"

namespace xarc::zuv2 {

SelectEmptyListService::SelectEmptyListService(plugin2::iface::IHostObject* hostObjekt)
    : BasePluginService(hostObjekt) {}

int SelectEmptyListService::getSelectList(const std::string&, Eintraege&) {
    return ResultCode::SelectListNotAvailable;
}

}  // namespace xarc::zuv2
