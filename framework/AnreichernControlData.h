#pragma once

#include <functional>
#include <string>

#include "framework/ProcessingStep.h"

namespace xarc::zuv2 {

// Hands one key to an enrichment operation of the request's control data.
class AnreichernControlData : public IProcessingStep {
public:
    using Operation = std::function<bool(plugin2::iface::IControlData*, const std::string&)>;

    AnreichernControlData(Operation operation, std::string&& key);

    // The operation's result is ignored; always 0.
    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    Operation operation_;
    std::string key_;
};

}  // namespace xarc::zuv2
