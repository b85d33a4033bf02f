/*
 * Checks what ValidationLogger passes on to the ILogger behind it, here a mock that records the
 * calls. The lines about rules and durations depend on the trace switch, even those written at
 * info level, while the plain level methods pass straight through. Expectations are set before the
 * calls, as the mock requires. The last test covers LoggerImpl, which reports each level as
 * disabled.
 */
#include "rules/base/ValidationLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/base/LoggerImpl.h"
#include "rules/interfaces/IDaten.h"
#include "tests/rules/MockLogger.h"

namespace sarvekrules_42_0 {
namespace {

using ::testing::MatchesRegex;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrictMock;

// Answers the same path for whatever identifier is asked, so the tests can pass a null identifier.
class PfadDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return ""; }
    std::string getFeldPfad(const IIdentifier*) const override { return "/[]/A[1]"; }
    IDatenIterator* createIterator() const override { return nullptr; }
};

class ValidationLoggerTest : public ::testing::Test {
protected:
    // Sets a default answer without demanding a call; the NiceMock keeps quiet about calls nobody
    // expected.
    void traceAn(bool an) { ON_CALL(logger, isTraceEnabled()).WillByDefault(Return(an)); }
    // Declared before validation, which keeps its address: members are built in this order and
    // destroyed in reverse.
    NiceMock<MockLogger> logger;
    ValidationLogger validation{&logger};
    PfadDaten daten;
};

TEST_F(ValidationLoggerTest, RegelzeilenBeiEingeschaltetemTrace) {
    traceAn(true);
    EXPECT_CALL(logger, trace("Regel 'R1' wird geprueft."));
    // The path in the line comes from daten. Only the trace switch is set, yet the line is written
    // at info level.
    EXPECT_CALL(logger, info("Regel 'R1' feuert fuer '/[]/A[1]'"));
    EXPECT_CALL(logger, info("Regel <R2> wird nicht ausgewertet. Grund"));
    validation.regelWirdGeprueft("R1");
    validation.regelFeuert("R1", nullptr, &daten);
    validation.regelNichtAusgewertet("R2", "Grund");
}

TEST_F(ValidationLoggerTest, OhneTraceSchweigenRegelUndZeitzeilen) {
    traceAn(false);
    // Without an argument list the expectation covers calls with whatever text.
    EXPECT_CALL(logger, info).Times(0);
    EXPECT_CALL(logger, trace).Times(0);
    validation.regelFeuert("R1", nullptr, &daten);
    validation.regelWirdGeprueft("R1");
    validation.regelNichtAusgewertet("R2", "Grund");
    // With trace off the start time is 0, and logDauer must accept that value and stay silent.
    EXPECT_EQ(validation.startZeitmessung(), 0);
    validation.logDauer("T", 0);
}

TEST_F(ValidationLoggerTest, DauerzeilenMitUndOhneAnzahl) {
    traceAn(true);
    // The duration varies, so only its form is checked; the pattern has to match the whole line.
    EXPECT_CALL(logger, trace(MatchesRegex("T: [0-9]+ microsec")));
    EXPECT_CALL(logger, trace(MatchesRegex("T\\(3\\): [0-9]+ microsec")));
    const ValidationLogger::Zeitpunkt start = validation.startZeitmessung();
    // Above 0, to be distinct from the 0 that means trace is off.
    EXPECT_GT(start, 0);
    validation.logDauer("T", start);
    validation.logDauer("T", 3, start);
}

TEST_F(ValidationLoggerTest, StufenWerdenWeitergereicht) {
    // The trace switch is not set here: these calls are forwarded without asking it.
    EXPECT_CALL(logger, debug("d"));
    EXPECT_CALL(logger, info("i"));
    EXPECT_CALL(logger, trace("t"));
    EXPECT_CALL(logger, warn("w"));
    EXPECT_CALL(logger, error("e"));
    EXPECT_CALL(logger, fatal("f"));
    EXPECT_CALL(logger, isDebugEnabled()).WillOnce(Return(true));
    EXPECT_CALL(logger, isWarnEnabled()).WillOnce(Return(true));
    validation.debug("d");
    validation.info("i");
    validation.trace("t");
    validation.warn("w");
    validation.error("e");
    validation.fatal("f");
    EXPECT_TRUE(validation.isDebugEnabled());
    EXPECT_TRUE(validation.isWarnEnabled());
    // Nothing is set for this level, so the mock's default answer, false, comes through.
    EXPECT_FALSE(validation.isFatalEnabled());
    EXPECT_EQ(validation.getLogger(), &logger);
}

TEST(LoggerImplTest, SchweigtUndMeldetAllesAus) {
    LoggerImpl still;
    // Called through the interface, as ValidationLogger does with its logger.
    ILogger& logger = still;
    logger.debug("x");
    logger.fatal("x");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isWarnEnabled());
    EXPECT_FALSE(logger.isErrorEnabled());
    EXPECT_FALSE(logger.isFatalEnabled());
}

}  // namespace
}  // namespace sarvekrules_42_0
