#include "framework/ProcessingSteps.h"

#include "framework/ResultCode.h"

namespace xarc::zuv2 {

namespace {

// Runs the steps in order and logs the chain's begin and end.
template <class Steps, class... Args>
int runChain(const std::string& name, const Steps& steps, HostLog& log, Args... args) {
    log.line(LogLevel::Debug, "Beginne Verarbeitung von ", name);
    int code = ResultCode::NoError;
    for (const auto& step : steps) {
        code = combineResultCodes(code, step->execute(args...));
        if (!isContinuable(code)) {
            break;
        }
    }
    log.line(LogLevel::Debug, "Beende Verarbeitung von ", name);
    return code;
}

}  // namespace

ProcessingSteps::ProcessingSteps(const std::string& name) : name_(name) {}

int ProcessingSteps::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                             VerarbeitungsErgebnis* ergebnis) {
    return runChain(name_, steps_, log_, vorgang, context, ergebnis);
}

NutzdatenProcessingSteps::NutzdatenProcessingSteps(const std::string& name) : name_(name) {}

int NutzdatenProcessingSteps::execute(plugin2::iface::IControlData* controlData, ZUVDaten* block,
                                      ProcessingContext* context, VerarbeitungsErgebnis* ergebnis) {
    return runChain(name_, steps_, log_, controlData, block, context, ergebnis);
}

}  // namespace xarc::zuv2
