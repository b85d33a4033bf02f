#pragma once

#include "framework/ProcessingStep.h"

namespace xarc::datenabholung {

// Every block carries a Fingerprint, unless the control data forbid them;
// then none may carry one.
class CheckFingerprints : public zuv2::IProcessingStep {
public:
    int execute(plugin2::iface::IVorgang* vorgang, zuv2::ProcessingContext* context,
                zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;
};

}  // namespace xarc::datenabholung
