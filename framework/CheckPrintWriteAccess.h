#pragma once

#include "framework/ProcessingStep.h"

namespace xarc::zuv2 {

// When printing is requested, every block's PDF file can be written.
// Nothing is left on disk.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;
};

}  // namespace xarc::zuv2
