#pragma once

#include <string>

#include "framework/ProcessingStep.h"

namespace xarc::datenabholung {

// PaMo: a present section carries a four-digit assessment year.
class CheckVeranlagungsjahr : public zuv2::INutzdatenProcessingStep {
public:
    explicit CheckVeranlagungsjahr(const std::string& abschnitt);

    int execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    std::string abschnitt_;
};

}  // namespace xarc::datenabholung
