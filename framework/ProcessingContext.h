#pragma once

#include <optional>

#include "host/IFehlertexte.h"
#include "host/IHostObject.h"
#include "host/IIdNrChecker.h"
#include "utility/SimpleDate.h"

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
    // Today, read from the clock at the first call only: the blocks of one
    // call are checked against one date, and the clock is read once.
    const util::SimpleDate& getHeute() {
        if (!heute_) {
            heute_.emplace();
        }
        return *heute_;
    }

private:
    plugin2::iface::IHostObject* hostObjekt_;
    plugin2::iface::IIdNrChecker* idNrChecker_;
    plugin2::iface::IFehlertexte* fehlertexte_;
    std::optional<util::SimpleDate> heute_;
};

}  // namespace xarc::zuv2
