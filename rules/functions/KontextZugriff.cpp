/*
 * Passes requests on to the context's logger and check state, so that callers need neither class's
 * full interface. Only pruefeUsbIndexFelder makes a decision: its false tells the caller to leave
 * the rule out.
 */
#include "rules/functions/KontextZugriff.h"

#include "rules/check/CheckState.h"
#include "rules/functions/RuntimeController.h"

namespace sarvekrules_42_0 {

bool pruefeUsbIndexFelder(RuntimeController& ctx) {
    if (ctx.getCheckState().getUsbIndexInfo().hatFehlerhafteUsbIndexFelder()) {
        ctx.meldeNichtAusgewertet(
            "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

// The pointer refers to an object reached through the context, is not null and must not be deleted
// by the caller.
ValidationLogger* getLogger(RuntimeController& ctx) {
    return &ctx.getLogger();
}

CheckState* getCheckState(RuntimeController& ctx) {
    return &ctx.getCheckState();
}

int getMaxIndexErsteEbene(RuntimeController& ctx) {
    // Levels count from 0, so 0 asks for the first one.
    return ctx.getCheckState().getMaxIndex(0);
}

int getMaxUsb(RuntimeController& ctx) {
    return ctx.getCheckState().getMaxUsb();
}

int getMaxIndexWeitereEbene(RuntimeController& ctx, std::size_t i) {
    return ctx.getCheckState().getMaxIndexWeitereEbene(i);
}

ValidationLogger::Zeitpunkt startZeitmessung(RuntimeController& ctx) {
    return ctx.getLogger().startZeitmessung();
}

}  // namespace sarvekrules_42_0
