#include "rules/functions/PasstZuMuster.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/base/ValidationLogger.h"
#include "rules/functions/PatternCache.h"
#include "rules/values/ZUVString.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/MockLogger.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::NiceMock;

ZUVString text(const std::string& wert) {
    return ZUVString(wert, false, false);
}

const std::string VIER_ZIFFERN = "[0-9]{4}";
// Backtracks without end on a text that ends in something else.
const std::string RUECKVERFOLGEND = "(a|a)+";

TEST(PasstZuMusterTest, GanzerTextGegenMuster) {
    const struct {
        ZUVString wert;
        std::string muster;
        ValidationResult passt;       // under code 3
        ValidationResult passtNicht;  // under code 12
    } faelle[] = {
        {text("1234"), VIER_ZIFFERN, WAHR, FALSCH},
        {text("12345"), VIER_ZIFFERN, FALSCH, WAHR},
        {text("x1234"), VIER_ZIFFERN, FALSCH, WAHR},
        {text("1234\n"), VIER_ZIFFERN, FALSCH, WAHR},
        {text("\xC3\xA4"), ".", WAHR, FALSCH},
        // The flags of a text with a value are not consulted.
        {ZUVString("1234", true, false), VIER_ZIFFERN, WAHR, FALSCH},
        {ZUVString("1234", false, true), VIER_ZIFFERN, WAHR, FALSCH},
        // A text without value is FALSCH either way, even where the pattern
        // takes the empty text.
        {text(""), "[0-9]*", FALSCH, FALSCH},
        {ZUVString::UNVOLLSTAENDIG, VIER_ZIFFERN, FALSCH, FALSCH},
    };
    NiceMock<MockLogger> still;
    const ValidationLogger logger(&still);
    EXPECT_CALL(still, error(_)).Times(0);
    for (const auto& fall : faelle) {
        EXPECT_EQ(passtZuMuster(3, fall.wert, fall.muster, logger), fall.passt) << fall.wert.getWert();
        EXPECT_EQ(passtZuMuster(12, fall.wert, fall.muster, logger), fall.passtNicht) << fall.wert.getWert();
    }
}

// A match error says nothing about the text: it is logged and never WAHR,
// whichever way the test asks.
TEST(PasstZuMusterTest, MatchFehlerIstNieWahr) {
    const struct {
        std::string wert;
        std::string muster;
        std::string meldung;
    } faelle[] = {
        {"ab\xC3", "[^x]*", "UTF-8"},
        {std::string(99998, 'a') + "!", RUECKVERFOLGEND, "match limit exceeded"},
    };
    for (const auto& fall : faelle) {
        MockLogger protokoll;
        const ValidationLogger logger(&protokoll);
        EXPECT_CALL(protokoll, error(HasSubstr(fall.meldung))).Times(2);
        EXPECT_EQ(passtZuMuster(3, text(fall.wert), fall.muster, logger), FALSCH) << fall.muster;
        EXPECT_EQ(passtZuMuster(12, text(fall.wert), fall.muster, logger), NICHT_AUSWERTBAR) << fall.muster;
    }
}

TEST(PasstZuMusterTest, EinMusterJeTextFuerDenProzess) {
    const Regex& erstes = PatternCache::getCompiledPattern("[a-z]+");
    EXPECT_EQ(&PatternCache::getCompiledPattern(std::string("[a-z]") + "+"), &erstes);
    EXPECT_NE(&PatternCache::getCompiledPattern("[a-z]*"), &erstes);
}

// Nothing is kept of a pattern that does not compile: every use fails anew,
// unless the text has no value and no pattern is needed.
TEST(PasstZuMusterTest, UngueltigesMusterWirftBeiJedemAufruf) {
    const ValidationLogger logger(nullptr);
    for (int aufruf = 0; aufruf < 2; ++aufruf) {
        EXPECT_EQ(fehlerText([] { PatternCache::getCompiledPattern("(a"); }), "Pattern (a nicht valide");
        EXPECT_EQ(fehlerText([&] { passtZuMuster(3, text("a"), "(a", logger); }), "Pattern (a nicht valide");
    }
    EXPECT_EQ(passtZuMuster(12, text(""), "(a", logger), FALSCH);
}

}  // namespace
}  // namespace sarvekrules_42_0
