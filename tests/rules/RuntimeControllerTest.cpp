/*
 * Checks the controller that comparison functions receive as context: what it takes over at
 * construction, which pointers it insists on, and what comparisons return through it. The fixture
 * builds the data type first and an environment on its metadata, and the tests draw ctx, state,
 * logger and parameters from there. A last test stands apart and verifies the field metadata of
 * RegelTestDatenart itself.
 */
#include "rules/functions/RuntimeController.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/functions/PasstZuMuster.h"
#include "rules/functions/Vergleiche.h"
#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

namespace sarvekrules_42_0 {
namespace {

using testsupport::TestRuntimeController;

class RuntimeControllerTest : public ::testing::Test {
protected:
    testsupport::RegelTestDatenart datenart;
    // Initialised from datenart.meta(), so datenart must stay declared above it: members are
    // constructed in declaration order and destroyed in reverse.
    testsupport::RegelUmgebung umgebung{datenart.meta()};
};

TEST_F(RuntimeControllerTest, KopiertDenPruefZeitpunktUndBeginntOhneMaske) {
    // The parameter changes after ctx was built; ctx still returning the fixed time shows that it
    // holds a copy.
    umgebung.parameter.pruefZeitpunkt = boost::posix_time::not_a_date_time;
    EXPECT_EQ(umgebung.ctx.getPruefZeitpunkt(), testsupport::festerPruefZeitpunkt());
    EXPECT_TRUE(umgebung.ctx.getEbenenMaske().empty());
    // Addresses are compared, because state and metadata have to be the same objects and not
    // copies.
    EXPECT_EQ(&umgebung.ctx.getCheckState(), &umgebung.state);
    EXPECT_EQ(&umgebung.ctx.getMetaDaten(), &datenart.meta());
    umgebung.ctx.meldeNichtAusgewertet("Grund");
    EXPECT_THAT(umgebung.ctx.meldungen, ::testing::ElementsAre("Grund"));
}

// Every rule function reads through these pointers unchecked, so faulty
// generated code is refused at construction.
TEST_F(RuntimeControllerTest, OhnePflichtzeigerAbgelehnt) {
    CheckState* state = &umgebung.state;
    ValidationLogger* logger = &umgebung.logger;
    RegelLaufParameter* parameter = &umgebung.parameter;
    const IMetaDataValidierung* meta = &datenart.meta();
    // One required pointer is null in each row, so a refusal can be traced to that pointer.
    const struct {
        CheckState* state;
        ValidationLogger* logger;
        RegelLaufParameter* parameter;
        const IMetaDataValidierung* meta;
    } faelle[] = {
        {nullptr, logger, parameter, meta},
        {state, nullptr, parameter, meta},
        {state, logger, nullptr, meta},
        {state, logger, parameter, nullptr},
    };
    for (const auto& fall : faelle) {
        try {
            TestRuntimeController ctx(nullptr, fall.state, fall.logger, fall.parameter, fall.meta);
            // Reached when the constructor does not throw. An exception of another type passes the
            // catch and fails the test as well.
            ADD_FAILURE() << "keine Ausnahme";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith("Fehlerhafte Codeerzeugung: "));
        }
    }
    // The caller's own data may be null.
    EXPECT_NO_THROW(TestRuntimeController(nullptr, state, logger, parameter, meta));
}

TEST_F(RuntimeControllerTest, VergleicheMitKontextWieOhne) {
    RuntimeController& ctx = umgebung.ctx;
    const ZUVRationalNumber fuenf("5");
    const ZUVRationalNumber vielleichtMehr(RationalNumber(5), false, true, false, false);
    // Both numbers hold 5, so the flag set on the second one alone turns the outcome from WAHR
    // into NICHT_AUSWERTBAR.
    EXPECT_EQ(vergleiche(ctx, 3, fuenf, fuenf), WAHR);
    EXPECT_EQ(vergleiche(ctx, 3, fuenf, vielleichtMehr), NICHT_AUSWERTBAR);
    const ZUVDate tag(boost::posix_time::ptime(boost::gregorian::date(2021, 3, 1)), false, false);
    // The same day again, with one flag changed, so the flag and not the date decides the result.
    const ZUVDate unvollstaendig(tag.getDatum(), true, false);
    EXPECT_EQ(vergleiche(ctx, 3, tag, unvollstaendig), NICHT_AUSWERTBAR);
    const ZUVString a("a", false, false);
    // Plain strings are accepted on both sides, or mixed with a ZUVString on either side.
    EXPECT_EQ(vergleiche(ctx, 3, std::string("a"), std::string("a")), WAHR);
    EXPECT_EQ(vergleiche(ctx, 1, std::string("a"), a), FALSCH);
    // Here the result is FALSCH, not NICHT_AUSWERTBAR as for the flagged number and date above.
    EXPECT_EQ(vergleiche(ctx, 3, a, ZUVString::UNVOLLSTAENDIG), FALSCH);
    EXPECT_EQ(vergleiche(ctx, 1, a, std::string("b")), WAHR);
    // Value and pattern stay the same in both calls; the operator alone reverses the result.
    EXPECT_EQ(passtZuMuster(ctx, 3, a, "[a-z]"), WAHR);
    EXPECT_EQ(passtZuMuster(ctx, 12, a, "[a-z]"), FALSCH);
}

TEST(RegelTestDatenart, FelderFuerDieRegelfunktionen) {
    const testsupport::RegelTestDatenart datenart;
    const IMetaDataValidierung& meta = datenart.meta();
    EXPECT_TRUE(meta.isFeldnamenEindeutig());
    EXPECT_EQ(meta.getPfadName("ZBetrag"), "/R/Z/ZBetrag");
    // The cast gives null if the field has another kind of format, so both pointers are asserted
    // before they are used.
    const auto* mitVorzeichen =
        dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition("ZBetrag"));
    const auto* ohneVorzeichen =
        dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition("ZMenge"));
    ASSERT_NE(mitVorzeichen, nullptr);
    ASSERT_NE(ohneVorzeichen, nullptr);
    EXPECT_TRUE(mitVorzeichen->isVorzeichen());
    EXPECT_FALSE(ohneVorzeichen->isVorzeichen());
    // The limits form a list with one number per index position, three for this field.
    EXPECT_EQ(meta.getMaxIndicesFuerFeld("ZBetrag"),
              std::vector<long>({2, testsupport::RegelTestDatenart::MAX_ZEILEN, 1}));
    EXPECT_EQ(meta.getMaxUsbFuerVordruck("UBetrag"), 3);
    EXPECT_THAT(meta.getUsbIndexFelder(), ::testing::ElementsAre("UNr"));
}

}  // namespace
}  // namespace sarvekrules_42_0
