#pragma once

#include "host/HostApi.h"
#include "host/ICertificateChecker.h"
#include "host/IFileSystemObject.h"
#include "host/IHostObject.h"
#include "host/ILoggerObject.h"
#include "host/IProgressObject.h"
#include "host/ISettingsObject.h"

namespace xarc::plugin2::iface {

// Ids of the host's object factories.
enum FactoryId : unsigned int {
    SettingsFactoryId = 1,
    FileSystemFactoryId = 3,
    ProgressFactoryId = 4,
    CertificateCheckerFactoryId = 6,
    LoggerFactoryId = 8
};

// getFactoryFuncById hands out one untyped function pointer; the caller
// converts it to the signature that belongs to the id.
using FactoryFunc = void (*)();

// Objects made by these belong to the caller, except the settings object,
// which stays the host's.
using SettingsFactory = ISettingsObject* (*)(IHostObject*);
using FileSystemFactory = IFileSystemObject* (*)(IHostObject*);
using ProgressFactory = IProgressObject* (*)(IHostObject*);
using CertificateCheckerFactory = ICertificateChecker* (*)(IHostObject*);
// The logger stays the host's.
using LoggerFactory = ILoggerObject* (*)();

// The factory of an id, or null when the host does not offer it.
XARC_HOST_API FactoryFunc getFactoryFuncById(unsigned int id);

// Converts an untyped factory to the signature of its id.
template <class Typed>
Typed factoryAs(FactoryFunc f) {
    return reinterpret_cast<Typed>(f);
}

}  // namespace xarc::plugin2::iface
