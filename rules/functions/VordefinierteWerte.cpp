/*
 * Tests a field's raw value against a predefined type, one function asking for a valid value and
 * the other for an invalid one. Both read a shared three-state helper, so the second is not the
 * negation of the first: an unfilled occurrence gives FALSCH in both.
 */
#include "rules/functions/VordefinierteWerte.h"

#include <optional>

#include "rules/check/CheckState.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/functions/RegelLaufParameter.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/WertZugriff.h"

namespace sarvekrules_42_0 {

namespace {

// None when the occurrence is not filled.
std::optional<bool> istGueltig(RuntimeController& ctx, const IterationState& kontext,
                               const FeldIndexTemplate& t, const std::string& typ) {
    const RtInternalIdentifier feld = erzeugeIdentifier(kontext, t);
    // A present occurrence without a value is NICHT_AUSWERTBAR and ends here too, not only an
    // absent one.
    if (istAusgefuellt(ctx, feld, false) != WAHR) {
        return std::nullopt;
    }
    const FormatDefinitionVordefiniert format(-1, -1, typ);
    // Code 0 from verifyValue stands for an accepted value; every other code makes the value
    // ungueltig.
    return format.verifyValue(ctx.getCheckState().getWert(feld), ctx.getLaufParameter().verifierParameter) ==
           0;
}

}  // namespace

ValidationResult istGueltigerVordefinierterWert(RuntimeController& ctx, const IterationState& kontext,
                                                const FeldIndexTemplate& t, const std::string& typ) {
    const std::optional<bool> gueltig = istGueltig(ctx, kontext, t, typ);
    return gueltig && *gueltig ? WAHR : FALSCH;
}

ValidationResult istUngueltigerVordefinierterWert(RuntimeController& ctx, const IterationState& kontext,
                                                  const FeldIndexTemplate& t, const std::string& typ) {
    const std::optional<bool> gueltig = istGueltig(ctx, kontext, t, typ);
    return gueltig && !*gueltig ? WAHR : FALSCH;
}

}  // namespace sarvekrules_42_0
