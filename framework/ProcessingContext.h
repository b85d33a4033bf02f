#pragma once

#include "host/IFehlertexte.h"
#include "host/IHostObject.h"
#include "host/IIdNrChecker.h"

namespace xarc::zuv2 {

// The host's objects of one processData call, handed to every step. Owns
// nothing.
class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::IHostObject* hostObjekt, plugin2::iface::IIdNrChecker* idNrChecker,
                      plugin2::iface::IFehlertexte* fehlertexte)
        : hostObjekt_(hostObjekt), idNrChecker_(idNrChecker), fehlertexte_(fehlertexte) {}

    plugin2::iface::IHostObject* getHostObjekt() const { return hostObjekt_; }
    plugin2::iface::IIdNrChecker* getIdNrChecker() const { return idNrChecker_; }
    plugin2::iface::IFehlertexte* getFehlertexte() const { return fehlertexte_; }

private:
    plugin2::iface::IHostObject* hostObjekt_;
    plugin2::iface::IIdNrChecker* idNrChecker_;
    plugin2::iface::IFehlertexte* fehlertexte_;
};

}  // namespace xarc::zuv2
