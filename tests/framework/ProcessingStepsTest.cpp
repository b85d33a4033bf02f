#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "framework/LoopNutzdaten.h"
#include "framework/ProcessingSteps.h"
#include "framework/ResultCode.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "framework/ZUVNutzdatenListe.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;
namespace iface = xarc::plugin2::iface;

namespace {

// Returns scripted codes and records which step ran.
class ScriptedStep : public IProcessingStep {
public:
    ScriptedStep(std::vector<std::string>& ran, std::string name, int code)
        : ran_(ran), name_(std::move(name)), code_(code) {}
    int execute(iface::IVorgang*, ProcessingContext*, VerarbeitungsErgebnis*) override {
        ran_.push_back(name_);
        return code_;
    }
    // typeid(*this) yields the dynamic type. Callers pass typeid(X).name(), whose text depends on
    // the compiler, so the name should not be written out as a literal.
    unsigned countStepsOfType(const std::string& typeName) override {
        return countIfTypeName(typeid(*this), typeName);
    }

private:
    // A reference to the fixture's vector: a step must not outlive the fixture that made it.
    std::vector<std::string>& ran_;
    std::string name_;
    int code_;
};

// Returns the code scripted for the block's ticket; throws for "boom".
class ScriptedBlockStep : public INutzdatenProcessingStep {
public:
    ScriptedBlockStep(std::vector<std::string>& ran, std::string failingTicket, int failCode)
        : ran_(ran), failingTicket_(std::move(failingTicket)), failCode_(failCode) {}
    int execute(iface::IControlData*, ZUVDaten* block, ProcessingContext*, VerarbeitungsErgebnis*) override {
        // Recorded before the throw and before the code is chosen, so a failing block also appears
        // in ran.
        ran_.push_back(block->getNutzdatenTicket());
        if (block->getNutzdatenTicket() == "boom") {
            throw std::runtime_error("boom");
        }
        return block->getNutzdatenTicket() == failingTicket_ ? failCode_ : 0;
    }
    unsigned countStepsOfType(const std::string& typeName) override {
        return countIfTypeName(typeid(*this), typeName);
    }

private:
    std::vector<std::string>& ran_;
    std::string failingTicket_;
    int failCode_;
};

class ProcessingStepsTest : public HostFixture {
protected:
    std::unique_ptr<ScriptedStep> step(const std::string& name, int code) {
        return std::make_unique<ScriptedStep>(ran, name, code);
    }

    // A request whose block list holds one block per ticket.
    void setBlocks(const std::vector<std::string>& tickets) {
        auto liste = std::make_unique<ZUVNutzdatenListe>();
        for (const auto& ticket : tickets) {
            auto block = std::make_unique<ZUVDaten>();
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        // The request takes the list over. Call this once per test: the request deletes only the
        // list set last, and this method does not delete a former one.
        vorgang.setNutzdaten(liste.release());
    }

    // Wraps one block step in an inner chain and the chain in the loop, each owned by the next, so
    // that counting steps has to pass through two levels.
    std::unique_ptr<LoopNutzdaten> loop(const std::string& failingTicket, int failCode) {
        auto inner = std::make_unique<NutzdatenProcessingSteps>("inner");
        inner->add(std::make_unique<ScriptedBlockStep>(ran, failingTicket, failCode));
        return std::make_unique<LoopNutzdaten>(std::move(inner));
    }

    std::vector<std::string> ran;
    xarcapi::HostObjekt host;
    // Takes the address of host and is declared after it, so it is destroyed first.
    ProcessingContext context{&host, nullptr, nullptr};
    VerarbeitungsErgebnis ergebnis;
    xarcapi::Vorgang vorgang{"<Sarvek/>"};
};

TEST_F(ProcessingStepsTest, EmptyChainReturnsZeroAndLogsBeginAndEnd) {
    ProcessingSteps chain("Leer");
    EXPECT_EQ(chain.execute(&vorgang, &context, &ergebnis), 0);
    EXPECT_EQ(linesAt(1),
              (std::vector<std::string>{"Beginne Verarbeitung von Leer", "Beende Verarbeitung von Leer"}));
}

// Step b returns a code that lets the chain go on, c a fatal one. So d does not run, and the fatal
// code replaces the recorded one as the result. The end line is logged even after the stop.
TEST_F(ProcessingStepsTest, RecordedErrorsGoOnAndTheFirstFatalCodeStopsTheChain) {
    ProcessingSteps chain("Kette");
    chain.add(step("a", 0));
    chain.add(step("b", ResultCode::CheckErrorsRecorded));
    chain.add(step("c", ResultCode::InternalError));
    chain.add(step("d", 0));
    EXPECT_EQ(chain.execute(&vorgang, &context, &ergebnis), ResultCode::InternalError);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(linesAt(1).back(), "Beende Verarbeitung von Kette");
}

// The result keeps the stronger of two continuable codes: the weak code of a gives way to that of
// b, and the 0 of c does not reset it. All three steps run.
TEST_F(ProcessingStepsTest, WeakCodeYieldsToRecordedErrors) {
    ProcessingSteps chain("Kette");
    chain.add(step("a", ResultCode::ContinuableWeak));
    chain.add(step("b", ResultCode::CheckErrorsRecorded));
    chain.add(step("c", 0));
    EXPECT_EQ(chain.execute(&vorgang, &context, &ergebnis), ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ProcessingStepsTest, CountStepsOfTypeSumsOverCompositesAndLoops) {
    ProcessingSteps chain("Kette");
    chain.add(step("a", 0));
    chain.add(step("b", 0));
    chain.add(loop("", 0));
    EXPECT_EQ(chain.countStepsOfType(typeid(ScriptedStep).name()), 2u);
    EXPECT_EQ(chain.countStepsOfType(typeid(ScriptedBlockStep).name()), 1u);
    EXPECT_EQ(chain.countStepsOfType(typeid(LoopNutzdaten).name()), 1u);
    // A chain adds up its steps but does not count itself, whereas the loop counts itself and what
    // it holds.
    EXPECT_EQ(chain.countStepsOfType(typeid(ProcessingSteps).name()), 0u);
    EXPECT_EQ(ProcessingSteps("leer").countStepsOfType(typeid(ScriptedStep).name()), 0u);
}

TEST_F(ProcessingStepsTest, LoopStopsAtTheFirstFatalBlockAndReportsProgress) {
    setBlocks({"t1", "t2", "t3"});
    EXPECT_EQ(loop("t2", ResultCode::NutzdatenInconsistent)->execute(&vorgang, &context, &ergebnis),
              ResultCode::NutzdatenInconsistent);
    EXPECT_EQ(ran, (std::vector<std::string>{"t1", "t2"}));
    // One call comes with each block begun, carrying its index, and one at the end with the total.
    // Stopping at t2 therefore gives 0, 1 and 3 of 3: the final call reports the full number
    // although t3 was not processed.
    auto progress = xarcapi::progressCalls();
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].phase, 30);
    EXPECT_EQ(progress[0].current, 0u);
    EXPECT_EQ(progress[1].current, 1u);
    EXPECT_EQ(progress[2].current, 3u);
    for (const auto& call : progress) {
        EXPECT_EQ(call.total, 3u);
    }
    EXPECT_EQ(xarcapi::progressObjectsAlive(), 0);
}

TEST_F(ProcessingStepsTest, LoopCombinesBlockCodesAndRunsAllContinuableBlocks) {
    setBlocks({"t1", "t2", "t3"});
    // The code of t1 survives the zeros of t2 and t3.
    EXPECT_EQ(loop("t1", ResultCode::CheckErrorsRecorded)->execute(&vorgang, &context, &ergebnis),
              ResultCode::CheckErrorsRecorded);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ProcessingStepsTest, LoopOverAnEmptyListReturnsZeroWithFinalProgress) {
    setBlocks({});
    EXPECT_EQ(loop("", 0)->execute(&vorgang, &context, &ergebnis), 0);
    auto progress = xarcapi::progressCalls();
    // Without blocks only the final call is left, 0 of 0.
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].current, 0u);
    EXPECT_EQ(progress[0].total, 0u);
}

// Covers two ways of having no reporter: no factory, and a factory that returns null. Progress is
// optional, so in both cases the blocks are processed and the result stays 0.
TEST_F(ProcessingStepsTest, LoopWithoutProgressFactoryStillRuns) {
    setBlocks({"t1", "t2"});
    xarcapi::setFactoryEnabled(4, false);
    EXPECT_EQ(loop("", 0)->execute(&vorgang, &context, &ergebnis), 0);
    EXPECT_EQ(ran.size(), 2u);
    // Needed before the second case; with the factory still off, it would only repeat the first.
    xarcapi::setFactoryEnabled(4, true);
    xarcapi::setFactoryGivesNull(4, true);
    ran.clear();
    EXPECT_EQ(loop("", 0)->execute(&vorgang, &context, &ergebnis), 0);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_TRUE(xarcapi::progressCalls().empty());
}

TEST_F(ProcessingStepsTest, LoopDoesNotLeakTheProgressReporterOnAnException) {
    setBlocks({"t1", "boom", "t3"});
    // The loop does not turn the exception into a code. It passes through to the caller, and the
    // reporter has to be freed while the stack unwinds.
    EXPECT_THROW(loop("", 0)->execute(&vorgang, &context, &ergebnis), std::runtime_error);
    EXPECT_EQ(xarcapi::progressObjectsAlive(), 0);
}

// A list of a type that the loop does not know.
class ForeignList : public iface::INutzdaten {
public:
    void dump() override {}
};

TEST_F(ProcessingStepsTest, LoopWithoutOrWithAForeignListIsInconsistent) {
    const std::string message = "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
    // No list has been set yet, so this is the case without one; the next call meets a list of a
    // foreign type. Both give the same code and message, and no step runs.
    EXPECT_EQ(loop("", 0)->execute(&vorgang, &context, &ergebnis), ResultCode::NutzdatenInconsistent);
    vorgang.setNutzdaten(new ForeignList());
    EXPECT_EQ(loop("", 0)->execute(&vorgang, &context, &ergebnis), ResultCode::NutzdatenInconsistent);
    EXPECT_EQ(linesAt(4), (std::vector<std::string>{message, message}));
    EXPECT_TRUE(ran.empty());
}

}  // namespace
