#pragma once

// What each processing-information service tells the host about its Datenart.

#include <string>
#include <utility>
#include <vector>

#include "host/IHostObject.h"
#include "host/IHostServices.h"

namespace xarc::datenabholung {

// The 15 services in registration order.
enum class VerarbeitungsInfoId {
    Erklaerung,
    HX,
    QNT,
    Lohn,
    Lohn2,
    PaMo,
    ROLA,
    Vollmacht,
    VBBescheid,
    VBMitteilung,
    KortBescheid,
    KortMitteilung,
    Statusabfrage,
    Statusabfrage16,
    MitteilungAbholung
};

struct Verarbeitungsinformation {
    std::string exportName;
    // The text the service is registered under.
    std::string registriertAls;
    // Properties in the order in which they are set.
    std::vector<std::pair<std::string, std::string>> eigenschaften;
};

// All 15, in registration order.
const std::vector<Verarbeitungsinformation>& verarbeitungsinformationen();

// A new service holding the properties of its row; owns hostObjekt.
plugin2::iface::IProcessingInfoService* createProcessingInfoService(VerarbeitungsInfoId id,
                                                                    plugin2::iface::IHostObject* hostObjekt);

}  // namespace xarc::datenabholung
