#pragma once

#include "framework/ProcessingStep.h"

namespace xarc::datenabholung {

// A retrieval certificate, when given, is Base64 and a public key that the
// host's certificate checker accepts. Writes no record: failures are codes.
class CheckAbholzertifikat : public zuv2::INutzdatenProcessingStep {
public:
    int execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;
};

}  // namespace xarc::datenabholung
