#include "retrieval/CheckUebertragungsweg.h"

#include <typeinfo>

#include "framework/ResultCode.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/Feldfehler.h"

namespace xarc::datenabholung {

namespace {
const std::string FELD_UEBERTRAGUNGSWEG = "/Abholung/Uebertragungsweg";
}

int CheckUebertragungsweg::execute(plugin2::iface::IControlData*, zuv2::ZUVDaten* block,
                                   zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) {
    if (!hatFeld(*block, FELD_UEBERTRAGUNGSWEG)) {
        return zuv2::ResultCode::NoError;
    }
    addFeldfehler(*ergebnis, *block, FELD_UEBERTRAGUNGSWEG, DatenabholungFehlerId::UebertragungswegAngegeben,
                  *context);
    return zuv2::ResultCode::CheckErrorsRecorded;
}

unsigned CheckUebertragungsweg::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
