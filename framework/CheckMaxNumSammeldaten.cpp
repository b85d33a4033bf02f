/*
 * Limits the number of data blocks in a request. Both public ways of creating the step end in the
 * private constructor, and failCode_ then decides how an excess is reported: CheckErrorsRecorded
 * adds an error to the result, while another code is returned as it is.
 */
#include "framework/CheckMaxNumSammeldaten.h"

#include "framework/HostLogger.h"
#include "framework/RequestNutzdaten.h"
#include "framework/ResultCode.h"
#include "framework/VerarbeitungsErgebnis.h"

namespace xarc::zuv2 {

CheckMaxNumSammeldaten::CheckMaxNumSammeldaten(std::uint64_t maxBloecke, int fehlerId)
    : CheckMaxNumSammeldaten(maxBloecke, ResultCode::CheckErrorsRecorded, fehlerId) {}

CheckMaxNumSammeldaten::CheckMaxNumSammeldaten(std::uint64_t maxBloecke, int failCode, int fehlerId)
    : maxBloecke_(maxBloecke), failCode_(failCode), fehlerId_(fehlerId) {}

CheckMaxNumSammeldaten CheckMaxNumSammeldaten::withFailCode(std::uint64_t maxBloecke, int failCode) {
    return CheckMaxNumSammeldaten(maxBloecke, failCode, 0);
}

int CheckMaxNumSammeldaten::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                                    VerarbeitungsErgebnis* ergebnis) {
    ZUVNutzdatenListe* liste = requireNutzdatenListe(vorgang);
    if (liste == nullptr) {
        return ResultCode::NutzdatenInconsistent;
    }
    // An empty list is an internal error and not a count within the limit, so this test has to
    // come before the comparison.
    if (liste->size() == 0) {
        logHost(LogLevel::Error, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return ResultCode::InternalError;
    }
    if (liste->size() <= maxBloecke_) {
        return ResultCode::NoError;
    }
    if (failCode_ != ResultCode::CheckErrorsRecorded) {
        return failCode_;
    }
    // The first block beyond the limit.
    const auto ersterZuviel = static_cast<std::size_t>(maxBloecke_);
    ergebnis->addFehlerMitId(liste->at(ersterZuviel)->getNutzdatenTicket(), fehlerId_, context);
    return ResultCode::CheckErrorsRecorded;
}

unsigned CheckMaxNumSammeldaten::countStepsOfType(const std::string& typeName) {
    return countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2
