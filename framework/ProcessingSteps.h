#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/HostLog.h"
#include "framework/ProcessingStep.h"

namespace xarc::zuv2 {

// Steps run in the order in which they were added; owns them.
template <class Step>
class Composite : public Step {
public:
    void add(std::unique_ptr<Step>&& step) {
        if (step != nullptr) {
            steps_.push_back(std::move(step));
        }
    }

    std::size_t size() const { return steps_.size(); }

    // The sum over the steps; the composite itself is not counted.
    unsigned countStepsOfType(const std::string& typeName) override {
        unsigned count = 0;
        for (const auto& step : steps_) {
            count += step->countStepsOfType(typeName);
        }
        return count;
    }

protected:
    std::vector<std::unique_ptr<Step>> steps_;
};

// A named chain over the whole request. Stops after the first step whose
// combined code does not let processing go on.
class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(const std::string& name);

    int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;

private:
    std::string name_;
    HostLog log_;
};

// A named chain over one data block, with the same stop rule.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(const std::string& name);

    int execute(plugin2::iface::IControlData* controlData, ZUVDaten* block, ProcessingContext* context,
                VerarbeitungsErgebnis* ergebnis) override;

private:
    std::string name_;
    // Runs once per block.
    HostLog log_;
};

}  // namespace xarc::zuv2
