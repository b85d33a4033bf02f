#include "framework/ZuvLoggerAdapter.h"

#include "framework/HostLogger.h"
#include "framework/SettingsKey.h"
#include "host/FactoryFunctions.h"

namespace xarc::zuv2 {

namespace {

plugin2::iface::SettingsFactory settingsFactory() {
    static const plugin2::iface::SettingsFactory factory =
        plugin2::iface::factoryAs<plugin2::iface::SettingsFactory>(
            plugin2::iface::getFactoryFuncById(plugin2::iface::SettingsFactoryId));
    return factory;
}

void logZuv(int level, const std::string& text) {
    getHostLogger()->log(level, "ZUV  " + text);
}

}  // namespace

ZuvLoggerAdapter::ZuvLoggerAdapter(plugin2::iface::IHostObject* hostObjekt)
    : settings_(settingsFactory() != nullptr ? settingsFactory()(hostObjekt) : nullptr) {}

void ZuvLoggerAdapter::debug(const std::string& text) {
    logZuv(LogLevel::Debug, text);
}

void ZuvLoggerAdapter::info(const std::string& text) {
    // The runtime's info goes to the host's debug level.
    logZuv(LogLevel::Debug, text);
}

void ZuvLoggerAdapter::trace(const std::string& text) {
    logZuv(LogLevel::Trace, text);
}

void ZuvLoggerAdapter::warn(const std::string& text) {
    logZuv(LogLevel::Warning, text);
}

void ZuvLoggerAdapter::error(const std::string& text) {
    logZuv(LogLevel::Error, text);
}

void ZuvLoggerAdapter::fatal(const std::string& text) {
    logZuv(LogLevel::Error, text);
}

bool ZuvLoggerAdapter::isDebugEnabled() const {
    if (settings_ == nullptr) {
        return false;
    }
    bool value = false;
    return settings_->getBool(SettingsKey::RegelDebugAusgabe, value) == 0 && value;
}

bool ZuvLoggerAdapter::isInfoEnabled() const {
    return true;
}

bool ZuvLoggerAdapter::isTraceEnabled() const {
    return isDebugEnabled();
}

bool ZuvLoggerAdapter::isWarnEnabled() const {
    return true;
}

bool ZuvLoggerAdapter::isErrorEnabled() const {
    return true;
}

bool ZuvLoggerAdapter::isFatalEnabled() const {
    return true;
}

}  // namespace xarc::zuv2
