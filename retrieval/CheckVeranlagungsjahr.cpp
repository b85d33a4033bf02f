#include "retrieval/CheckVeranlagungsjahr.h"

#include <typeinfo>

#include "framework/ResultCode.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/Feldfehler.h"
#include "utility/TextConversion.h"

namespace xarc::datenabholung {

CheckVeranlagungsjahr::CheckVeranlagungsjahr(const std::string& abschnitt) : abschnitt_(abschnitt) {}

int CheckVeranlagungsjahr::execute(plugin2::iface::IControlData*, zuv2::ZUVDaten* block,
                                   zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) {
    if (!zuv2::hasVordruck(*block, abschnitt_)) {
        return zuv2::ResultCode::NoError;
    }
    const std::string pfad = "/" + abschnitt_ + "/Veranlagungsjahr";
    const std::string_view jahr = feldWert(*block, pfad);
    if (jahr.size() != 4 || util::toInt(std::string(jahr), 0) < 1000) {
        addFeldfehler(*ergebnis, *block, pfad, DatenabholungFehlerId::Veranlagungsjahr, *context);
        return zuv2::ResultCode::CheckErrorsRecorded;
    }
    return zuv2::ResultCode::NoError;
}

unsigned CheckVeranlagungsjahr::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung
