#include "framework/HostLogger.h"
#include "utility/NeverDestroyed.h"

namespace xarc::zuv2 {

namespace {

class SilentLogger : public plugin2::iface::ILoggerObject {
public:
    void log(int, const std::string&) override {}
};

}  // namespace

plugin2::iface::ILoggerObject* hostLoggerFrom(plugin2::iface::LoggerFactory factory) {
    // Never destroyed, so that logging stays safe while statics are torn down.
    static util::NeverDestroyed<SilentLogger> silent;
    plugin2::iface::ILoggerObject* logger = factory != nullptr ? factory() : nullptr;
    return logger != nullptr ? logger : &silent.get();
}

plugin2::iface::ILoggerObject* getHostLogger() {
    static const plugin2::iface::LoggerFactory factory =
        plugin2::iface::factoryAs<plugin2::iface::LoggerFactory>(
            plugin2::iface::getFactoryFuncById(plugin2::iface::LoggerFactoryId));
    return hostLoggerFrom(factory);
}

}  // namespace xarc::zuv2
