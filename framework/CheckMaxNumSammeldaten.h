#pragma once

#include <cstdint>

#include "framework/ProcessingStep.h"

namespace xarc::zuv2 {

// No more data blocks than allowed.
class CheckMaxNumSammeldaten : public IProcessingStep {
public:
    // Records fehlerId for the first block beyond the limit and returns
    // 610001002.
    CheckMaxNumSammeldaten(std::uint64_t maxBloecke, int fehlerId);
    // Returns failCode beyond the limit, without a record.
    static CheckMaxNumSammeldaten withFailCode(std::uint64_t maxBloecke, int failCode);

    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    CheckMaxNumSammeldaten(std::uint64_t maxBloecke, int failCode, int fehlerId);

    std::uint64_t maxBloecke_;
    int failCode_;
    int fehlerId_;
};

}  // namespace xarc::zuv2
