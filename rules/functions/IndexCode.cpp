/*
 * Turns a key code of a template into the index that the key has in a group: the code selects
 * where the key text comes from, and the check state looks that text up. Other codes pass through,
 * so callers can hand in plain indices as well.
 */
#include "rules/functions/IndexCode.h"

#include <utility>

#include "rules/check/CheckState.h"
#include "rules/check/FeldIndexTemplate.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/WertZugriff.h"
#include "rules/meta/IterationState.h"

namespace sarvekrules_42_0 {

namespace {

constexpr int SCHLUESSEL_EBENE = -4;
constexpr int SCHLUESSEL_ITERATION = -6;

}  // namespace

int resolveIndexCode(RuntimeController& ctx, const std::string& gruppenName, int code,
                     const IterationState& zustand, const FeldIndexTemplate& t) {
    const CheckState& state = ctx.getCheckState();
    std::string schluessel;
    if (code == SCHLUESSEL_EBENE) {
        // Must come before the next step, which dereferences the template's semantic index part.
        if (t.istNamensArtOffen()) {
            return code;
        }
        const SemanticIndexSpec spec = t.getSemanticIndexTemplate()->bildeSemanticIndexSpec(zustand);
        if (spec.istLeer()) {
            return code;
        }
        schluessel = state.getSchluessel(spec);
    } else if (code == SCHLUESSEL_ITERATION) {
        if (zustand.istLeer()) {
            return code;
        }
        schluessel = zustand.getSchluessel();
    } else {
        return code;
    }
    // Both key codes meet here and differ only in the source of the key. A code such as 3 has
    // already been returned as 3.
    return state.getGruppenIndex(gruppenName, schluessel);
}

ZUVString getStringWert(RuntimeController& ctx, const FeldIndexTemplate& t, const IterationState& zustand) {
    return getStringWert(ctx, zustand, t);
}

ZUVString erzeugeZUVString(RuntimeController&, std::string text) {
    return ZUVString(std::move(text), false, false);
}

}  // namespace sarvekrules_42_0
