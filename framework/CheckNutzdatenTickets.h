#pragma once

#include "framework/ProcessingStep.h"

namespace xarc::zuv2 {

// No data-block ticket may occur twice in a request.
class CheckNutzdatenTickets : public IProcessingStep {
public:
    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;
};

}  // namespace xarc::zuv2
