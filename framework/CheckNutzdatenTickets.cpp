#include "framework/CheckNutzdatenTickets.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/RequestNutzdaten.h"
#include "framework/ResultCode.h"

namespace xarc::zuv2 {

namespace {

// The first block whose ticket an earlier block has; size() when none has.
// Sorted views instead of a set of copies: no allocation per block.
std::size_t ersteWiederholung(const ZUVNutzdatenListe& liste) {
    std::vector<std::pair<std::string_view, std::size_t>> tickets;
    tickets.reserve(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        tickets.emplace_back(liste.at(i)->getNutzdatenTicket(), i);
    }
    std::sort(tickets.begin(), tickets.end());
    // Among equal tickets, each one after the first of them repeats it.
    std::size_t erste = liste.size();
    for (std::size_t k = 1; k < tickets.size(); ++k) {
        if (tickets[k].first == tickets[k - 1].first) {
            erste = std::min(erste, tickets[k].second);
        }
    }
    return erste;
}

}  // namespace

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
    const std::size_t wiederholung = ersteWiederholung(*liste);
    if (wiederholung != liste->size()) {
        const std::string& ticket = liste->at(wiederholung)->getNutzdatenTicket();
        logHost(LogLevel::Error, "Nutzdatenticket ", escapeForLog(ticket), " kommt mehrfach vor");
        return ResultCode::DuplicateNutzdatenTicket;
    }
    return ResultCode::NoError;
}

unsigned CheckNutzdatenTickets::countStepsOfType(const std::string& typeName) {
    return countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2
