#pragma once

#include <string>

#include "framework/ProcessingSteps.h"

namespace xarc::datenabholung {

// The whole chain of retrieval checks for one request of a Datenart; the
// PaMo procedure adds the identification-number and assessment-year checks.
class SarvekDatenabholungProcessingSteps : public zuv2::IProcessingStep {
public:
    SarvekDatenabholungProcessingSteps(const std::string& datenart, bool pamo);

    int execute(plugin2::iface::IVorgang* vorgang, zuv2::ProcessingContext* context,
                zuv2::VerarbeitungsErgebnis* ergebnis) override;
    // The steps of the chain; the chain itself is not counted.
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    zuv2::ProcessingSteps steps_;
};

// The log line of the status-query check for a Datenart.
std::string statusabfrageMeldung(const std::string& datenart);

}  // namespace xarc::datenabholung
