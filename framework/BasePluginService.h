#pragma once

#include "host/IHostObject.h"

namespace xarc::zuv2 {

// Base of every service handed to the host. The service owns the host
// object that its factory export received and deletes it with itself.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(plugin2::iface::IHostObject* hostObjekt) : hostObjekt_(hostObjekt) {}

    ~BasePluginService() override {
        delete hostObjekt_;
        hostObjekt_ = nullptr;
    }

    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    const plugin2::iface::IHostObject* getHostObjekt() const override { return hostObjekt_; }
    plugin2::iface::IHostObject* getHostObjekt() override { return hostObjekt_; }

private:
    plugin2::iface::IHostObject* hostObjekt_;
};

}  // namespace xarc::zuv2
