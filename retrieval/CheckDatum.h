#pragma once

#include <string>
#include <string_view>

#include "framework/ProcessingStep.h"
#include "utility/SimpleDate.h"

namespace xarc::datenabholung {

// The date range of a section: Von and Bis are real dates not after today,
// and Von is not after Bis.
class CheckDatum : public zuv2::INutzdatenProcessingStep {
public:
    explicit CheckDatum(const std::string& abschnitt);

    int execute(plugin2::iface::IControlData* controlData, zuv2::ZUVDaten* block,
                zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) override;
    unsigned countStepsOfType(const std::string& typeName) override;

private:
    std::string abschnitt_;
    std::string vonPfad_;
    std::string bisPfad_;
};

// JJJJMMTT of exactly eight ASCII digits, a real calendar date from 1890 on.
bool parseDatum(std::string_view text, util::SimpleDate& out);
int getTageImMonat(int jahr, int monat);

}  // namespace xarc::datenabholung
