#pragma once

#include "framework/ProcessingStep.h"

namespace xarc::datenabholung {

// A fetch may not name a transmission route, not even an empty one.
class CheckUebertragungsweg : public zuv2::INutzdatenProcessingStep {
public:
    int execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;
};

}  // namespace xarc::datenabholung
