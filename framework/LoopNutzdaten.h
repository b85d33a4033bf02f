#pragma once

#include <memory>
#include <string>

#include "framework/ProcessingSteps.h"

namespace xarc::zuv2 {

// Runs an inner chain once per data block of the request, reporting
// progress to the host, and stops at the first block whose combined code
// does not let processing go on.
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps>&& inner);

    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;
    // The inner chain's count plus this step's own.
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    std::unique_ptr<NutzdatenProcessingSteps> inner_;
};

}  // namespace xarc::zuv2
