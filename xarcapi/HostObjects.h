#pragma once

#include "host/ICertificateChecker.h"
#include "host/IFileSystemObject.h"
#include "host/ILoggerObject.h"
#include "host/IProgressObject.h"
#include "host/ISettingsObject.h"

namespace xarcapi {

// The objects behind the stand-in's factories. Settings and logger are the
// host's (one each); the others belong to the caller.
xarc::plugin2::iface::ISettingsObject& settingsObject();
xarc::plugin2::iface::ILoggerObject& loggerObject();
xarc::plugin2::iface::IFileSystemObject* newFileSystemObject();
xarc::plugin2::iface::IProgressObject* newProgressObject();
xarc::plugin2::iface::ICertificateChecker* newCertificateChecker();

}  // namespace xarcapi
