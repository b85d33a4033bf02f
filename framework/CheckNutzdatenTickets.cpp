#include "framework/CheckNutzdatenTickets.h"

#include <set>

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/RequestNutzdaten.h"
#include "framework/ResultCode.h"

namespace xarc::zuv2 {

int CheckNutzdatenTickets::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext*,
                                   VerarbeitungsErgebnis*) {
    ZUVNutzdatenListe* liste = requireNutzdatenListe(vorgang);
    if (liste == nullptr) {
        return ResultCode::NutzdatenInconsistent;
    }
    if (liste->size() == 0) {
        logHost(LogLevel::Error, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return ResultCode::InternalError;
    }
    logHost(LogLevel::Debug, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i)->getNutzdatenTicket();
        if (!tickets.insert(ticket).second) {
            logHost(LogLevel::Error, "Nutzdatenticket ", escapeForLog(ticket), " kommt mehrfach vor");
            return ResultCode::DuplicateNutzdatenTicket;
        }
    }
    return ResultCode::NoError;
}

unsigned CheckNutzdatenTickets::countStepsOfType(const std::string& typeName) {
    return countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2
