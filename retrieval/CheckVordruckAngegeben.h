#pragma once

#include <string>

#include "framework/ProcessingStep.h"

namespace xarc::datenabholung {

// A section is present exactly when it must be; otherwise the message is
// logged and the code ends the run. Writes no record.
class CheckVordruckAngegeben : public zuv2::INutzdatenProcessingStep {
public:
    CheckVordruckAngegeben(const std::string& abschnitt, bool mussVorhandenSein, const std::string& meldung,
                           int code);

    int execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    std::string abschnitt_;
    bool mussVorhandenSein_;
    std::string meldung_;
    int code_;
};

}  // namespace xarc::datenabholung
