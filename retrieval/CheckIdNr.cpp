#include "retrieval/CheckIdNr.h"

#include <typeinfo>

#include "framework/ResultCode.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/Feldfehler.h"

namespace xarc::datenabholung {

CheckIdNr::CheckIdNr(const std::string& abschnitt) : abschnitt_(abschnitt) {}

int CheckIdNr::execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                       zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) {
    if (!zuv2::hasVordruck(*block, abschnitt_)) {
        return zuv2::ResultCode::NoError;
    }
    const std::string pfad = "/" + abschnitt_ + "/IdNr";
    const std::string_view idNr = feldWert(*block, pfad);
    // Without a checker no number can be confirmed, so it counts as refused.
    plugin2::iface::IIdNrChecker* checker = context->getIdNrChecker();
    if (idNr.empty() || checker == nullptr ||
        checker->checkIdNr(std::string(idNr), controlData->getIdNrPruefFlag()) != 0) {
        addFeldfehler(*ergebnis, *block, pfad, DatenabholungFehlerId::IdNr, *context);
        return zuv2::ResultCode::CheckErrorsRecorded;
    }
    return zuv2::ResultCode::NoError;
}

unsigned CheckIdNr::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
