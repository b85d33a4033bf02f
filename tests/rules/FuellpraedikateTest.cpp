/*
 * Fills a small table of the field ZBetrag and checks the predicates on filled fields against it,
 * once over lists of field templates and once over prepared iterations. The fixture supplies the
 * rows, builders for single rows and row ranges, and filters that leave rows out. A case table
 * pairs each operand list with the expected result per predicate, so one loop covers the whole
 * matrix. The results are three-valued, and the cases show how empty, absent and filtered rows
 * move them between true, false and not evaluable.
 */
#include "rules/functions/Fuellpraedikate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/FeldIteration.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

// Rows 1 and 4 filled, row 2 present without a value, row 3 absent.
class FuellpraedikateTest : public RegelZeilen {
protected:
    // The position in the list gives the row, counted from 1.
    void SetUp() override { fuelle("ZBetrag", {"10", LEER, FEHLT, "5"}); }

    static FeldIndexTemplate z(int r) { return einzeln("ZBetrag", r); }
    static FeldIndexTemplate w(int von, int bis, const KombinationsFilter* filter = nullptr) {
        return zeilen("ZBetrag", von, bis, filter);
    }

    // Index 2 of the state is the row, so of rows 1 to 4 this lets 2 and 4 pass. The filters are
    // members because the templates take their address, which has to stay valid for the whole
    // test.
    const KombinationsFilter gerade = [](const IterationState& s) { return s.getIndex(2) % 2 == 0; };
    const KombinationsFilter keine = [](const IterationState&) { return false; };
    const KombinationsFilter ersteUndVierte = [](const IterationState& s) {
        return s.getIndex(2) == 1 || s.getIndex(2) == 4;
    };
};

// An empty row and an absent row differ: for row 2 alone nichtAuswertbar gives N, for row 3 alone
// F, while keinerAusgefuellt is true for both.
TEST_F(FuellpraedikateTest, JePraedikatUeberAbwesendeLeereUndGefuellteZeilen) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    // The rows are filled by position, so the order of these members has to match the columns of
    // the table.
    const struct {
        const char* was;
        std::vector<FeldIndexTemplate> felder;
        ValidationResult alle, mindestens, nichtAusw, uneinheitlich, einerNichtAusw, mehr, mehrFallsAusw;
        bool keiner;
    } faelle[] = {
        {"keine", {}, W, F, N, F, F, F, N, true},
        {"gefuellt", {z(1)}, W, W, F, F, F, F, F, false},
        {"leer", {z(2)}, F, F, N, F, N, F, N, true},
        {"abwesend", {z(3)}, F, F, F, F, F, F, F, true},
        // Absent occurrences are skipped where results are compared.
        {"gefuellt, abwesend", {z(1), z(3)}, F, W, F, F, F, F, F, false},
        {"gefuellt, leer", {z(1), z(2)}, F, W, F, N, N, F, F, false},
        {"zwei gefuellt", {z(1), z(4)}, W, W, F, F, F, W, W, false},
        {"leer, gefuellt", {z(2), z(1)}, F, W, F, N, N, F, F, false},
        {"Zeilen 1-4", {w(1, 4)}, F, W, F, N, N, W, W, false},
        // Limited to the data, rows past the last met are not walked.
        {"Zeilen 1-9", {w(1, 9)}, F, W, F, N, N, W, W, false},
        {"Zeilen 5-9", {w(5, 9)}, F, F, N, F, N, F, N, true},
        // A filter may have left occurrences out.
        {"gerade Zeilen", {w(1, 4, &gerade)}, F, N, F, N, N, F, F, false},
        {"Zeilen 1 und 4", {w(1, 4, &ersteUndVierte)}, N, N, F, F, F, N, N, false},
        {"Filter ohne Treffer", {w(1, 4, &keine)}, N, F, N, F, F, F, N, true},
        {"gefiltert ohne Treffer, einzeln", {w(2, 2, &gerade), z(1)}, F, W, F, N, N, F, F, false},
        // The second filled occurrence comes from the filtered walk.
        {"einzeln, gefiltert", {z(1), w(1, 4, &ersteUndVierte)}, N, W, F, F, F, N, N, false},
    };
    for (const auto& fall : faelle) {
        // Names the case in a failure message, as the checks below share their lines between all
        // cases.
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(alleAusgefuellt(ctx, kontext, fall.felder), fall.alle);
        EXPECT_EQ(mindestensEinerAusgefuellt(ctx, kontext, fall.felder), fall.mindestens);
        EXPECT_EQ(nichtAuswertbar(ctx, kontext, fall.felder), fall.nichtAusw);
        EXPECT_EQ(uneinheitlichAusgefuellt(ctx, kontext, fall.felder), fall.uneinheitlich);
        EXPECT_EQ(einerNichtAuswertbar(ctx, kontext, fall.felder), fall.einerNichtAusw);
        EXPECT_EQ(mehrAlsEinerAusgefuellt(ctx, kontext, fall.felder), fall.mehr);
        EXPECT_EQ(mehrAlsEinerAusgefuelltFallsAuswertbar(ctx, kontext, fall.felder), fall.mehrFallsAusw);
        EXPECT_EQ(keinerAusgefuellt(ctx, kontext, fall.felder), fall.keiner);
    }
}

// Row 3 is absent and still counts as evaluable, row 2 is empty and does not. The range 2-3 is
// therefore evaluable through row 3 alone, though nothing in it is filled.
TEST_F(FuellpraedikateTest, WalksEinerAusgefuelltUndEinerAuswertbar) {
    const struct {
        int von, bis;
        bool ausgefuellt, auswertbar;
    } faelle[] = {
        {1, 4, true, true},
        {2, 2, false, false},
        {3, 3, false, true},
        {2, 3, false, true},
    };
    for (const auto& fall : faelle) {
        // Each predicate gets an iteration of its own, so the second result can't depend on where
        // the first walk stopped.
        FeldIteration a(zeilen("ZBetrag", fall.von, fall.bis), kontext);
        FeldIteration b(zeilen("ZBetrag", fall.von, fall.bis), kontext);
        EXPECT_EQ(einerAusgefuellt(ctx, a), fall.ausgefuellt) << fall.von << "-" << fall.bis;
        EXPECT_EQ(einerAuswertbar(ctx, b), fall.auswertbar) << fall.von << "-" << fall.bis;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
