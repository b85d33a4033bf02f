#include "rules/functions/PasstZuMuster.h"

#include "rules/base/RegexMatch.h"
#include "rules/base/ValidationLogger.h"
#include "rules/functions/PatternCache.h"
#include "rules/functions/RuntimeController.h"
#include "rules/functions/Vergleichsoperator.h"
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

ValidationResult passtZuMuster(const int& op, const ZUVString& wert, const std::string& muster,
                               const ValidationLogger& logger) {
    if (!wert.hasWert()) {
        return FALSCH;
    }
    RegexMatch treffer(PatternCache::getCompiledPattern(muster), wert.getWert(), logger.getLogger());
    const bool passt = treffer.matchesWhole();
    const bool darfNichtPassen = op == Vergleichsoperator::PASST_NICHT;
    if (treffer.hatMatchFehler()) {
        return darfNichtPassen ? NICHT_AUSWERTBAR : FALSCH;
    }
    return passt != darfNichtPassen ? WAHR : FALSCH;
}

ValidationResult passtZuMuster(RuntimeController& ctx, const int& op, const ZUVString& wert,
                               const std::string& muster) {
    return passtZuMuster(op, wert, muster, ctx.getLogger());
}

}  // namespace sarvekrules_42_0
