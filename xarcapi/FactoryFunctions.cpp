#include "host/FactoryFunctions.h"

#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

namespace iface = xarc::plugin2::iface;

// Counts the call and tells whether the factory is to give an object.
bool factoryGivesObject(unsigned int id) {
    HostState& state = hostState();
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.calls[id];
    return state.givingNull.count(id) == 0;
}

// The factories are fixed functions: the plugin may keep them for the life
// of the process, so the control API switches what they do.
iface::ISettingsObject* settingsFactory(iface::IHostObject*) {
    return factoryGivesObject(iface::SettingsFactoryId) ? &settingsObject() : nullptr;
}

iface::IFileSystemObject* fileSystemFactory(iface::IHostObject*) {
    return factoryGivesObject(iface::FileSystemFactoryId) ? newFileSystemObject() : nullptr;
}

iface::IProgressObject* progressFactory(iface::IHostObject*) {
    return factoryGivesObject(iface::ProgressFactoryId) ? newProgressObject() : nullptr;
}

iface::ICertificateChecker* certificateCheckerFactory(iface::IHostObject*) {
    return factoryGivesObject(iface::CertificateCheckerFactoryId) ? newCertificateChecker() : nullptr;
}

iface::ILoggerObject* loggerFactory() {
    return factoryGivesObject(iface::LoggerFactoryId) ? &loggerObject() : nullptr;
}

template <class Typed>
iface::FactoryFunc asUntyped(Typed typed) {
    return reinterpret_cast<iface::FactoryFunc>(typed);
}

}  // namespace

}  // namespace xarcapi

namespace xarc::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned int id) {
    xarcapi::HostState& state = xarcapi::hostState();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        ++state.lookups[id];
        if (state.disabled.count(id) != 0) {
            return nullptr;
        }
    }
    switch (id) {
        case SettingsFactoryId:
            return xarcapi::asUntyped(&xarcapi::settingsFactory);
        case FileSystemFactoryId:
            return xarcapi::asUntyped(&xarcapi::fileSystemFactory);
        case ProgressFactoryId:
            return xarcapi::asUntyped(&xarcapi::progressFactory);
        case CertificateCheckerFactoryId:
            return xarcapi::asUntyped(&xarcapi::certificateCheckerFactory);
        case LoggerFactoryId:
            return xarcapi::asUntyped(&xarcapi::loggerFactory);
        default:
            return nullptr;
    }
}

}  // namespace xarc::plugin2::iface
