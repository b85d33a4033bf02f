#include "framework/RequestNutzdaten.h"

#include "framework/HostLogger.h"

namespace xarc::zuv2 {

ZUVNutzdatenListe* requireNutzdatenListe(plugin2::iface::IVorgang* vorgang) {
    auto* liste = vorgang != nullptr ? dynamic_cast<ZUVNutzdatenListe*>(vorgang->getNutzdaten()) : nullptr;
    if (liste == nullptr) {
        logHost(LogLevel::Error, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

}  // namespace xarc::zuv2
