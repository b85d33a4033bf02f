/*
 * Callers get this interface as a pointer from IVorgang or IPrintDaten and read the request's
 * flags through it, as CheckFingerprints does.
 */
#pragma once

#include <string>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// The control data of one request.
class XARC_HOST_API IControlData {
public:
    // Calls across the library boundary go through the vtable, so host and plugin must agree on
    // the order of these functions.
    virtual ~IControlData() = default;
    virtual std::string getDatenart() const = 0;
    virtual bool isFingerprintVerboten() const = 0;
    // Enrichment operations; the plugin ignores their results.
    virtual bool anreichernA(const std::string& key) = 0;
    virtual bool anreichernB(const std::string& key) = 0;
    virtual bool isFehlerAusgabe() const = 0;
    virtual bool isDruckAngefordert() const = 0;
    virtual bool isErfolgMitDatenA() const = 0;
    virtual bool isErfolgMitDatenB() const = 0;
    virtual bool isHinweisAusgabe() const = 0;
    virtual std::string getPdfDateiname() const = 0;
    virtual int getIdNrPruefFlag() const = 0;
};

}  // namespace xarc::plugin2::iface
