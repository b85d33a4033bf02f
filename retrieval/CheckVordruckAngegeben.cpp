#include "retrieval/CheckVordruckAngegeben.h"

#include <typeinfo>

#include "framework/HostLogger.h"
#include "framework/ResultCode.h"
#include "framework/ZUVDaten.h"

namespace xarc::datenabholung {

CheckVordruckAngegeben::CheckVordruckAngegeben(const std::string& abschnitt, bool mussVorhandenSein,
                                               const std::string& meldung, int code)
    : abschnitt_(abschnitt), mussVorhandenSein_(mussVorhandenSein), meldung_(meldung), code_(code) {}

int CheckVordruckAngegeben::execute(plugin2::iface::IControlData*, zuv2::ZUVDaten* block,
                                    zuv2::ProcessingContext*, zuv2::VerarbeitungsErgebnis*) {
    if (zuv2::hasVordruck(*block, abschnitt_) == mussVorhandenSein_) {
        return zuv2::ResultCode::NoError;
    }
    zuv2::logHost(zuv2::LogLevel::Error, meldung_);
    return code_;
}

unsigned CheckVordruckAngegeben::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
