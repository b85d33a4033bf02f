#include "rules/meta/VorhandeneIndizes.h"

#include <vector>

#include <gtest/gtest.h>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {
namespace {

void fuegeHinzu(VorhandeneIndizes& record, const std::vector<int>& indizes, int art) {
    record.fuegeHinzu(RtInternalIdentifier("F", indizes, art));
}

TEST(VorhandeneIndizesTest, EineSchluesselEbenePasstAufJedenWert) {
    VorhandeneIndizes record;
    fuegeHinzu(record, {3, 5}, 2);
    EXPECT_TRUE(record.enthaelt({2}, -1));
    EXPECT_TRUE(record.enthaelt({2, 3}, -1));
    EXPECT_TRUE(record.enthaelt({2, 3, 5}, -1));
    EXPECT_FALSE(record.enthaelt({2, 4}, -1));

    EXPECT_TRUE(record.enthaelt({2, 7, 5}, 0));
    EXPECT_FALSE(record.enthaelt({2, 7, 6}, 0));
    EXPECT_TRUE(record.enthaelt({2, -4}, 0));
    // A prefix that ends at the key position keeps its own value there.
    EXPECT_FALSE(record.enthaelt({2, 3}, 0));
    EXPECT_TRUE(record.enthaelt({2}, 0));
    // The prefixes as added are unchanged.
    EXPECT_TRUE(record.enthaelt({2, 3}, -1));
    EXPECT_TRUE(record.enthaeltGenau({2, 3, 5}));
    EXPECT_FALSE(record.enthaeltGenau({2, -4, 5}));
}

// The check state shares its record with every walk: a walk over a key
// layer must not hide the occurrences from the walks after it.
TEST(VorhandeneIndizesTest, EinSchluesselLaufVerbirgtKeineVorkommen) {
    VorhandeneIndizes record;
    fuegeHinzu(record, {1, 2}, -2);
    fuegeHinzu(record, {1, 150}, -2);
    fuegeHinzu(record, {1, 2, 7}, -2);
    ASSERT_TRUE(record.enthaelt({-2, 1, 2}, -1));
    ASSERT_TRUE(record.enthaelt({-2, 1, 150}, -1));

    EXPECT_TRUE(record.enthaelt({-2, 1, -4}, 1));
    EXPECT_TRUE(record.enthaelt({-2, 1, 2}, -1));
    EXPECT_TRUE(record.enthaelt({-2, 1, 150}, -1));
    EXPECT_FALSE(record.enthaelt({-2, 1, 3}, -1));

    // A key walk one layer deeper still sees line 2 at layer 2.
    EXPECT_TRUE(record.enthaelt({-2, 1, 2, -4}, 2));
    EXPECT_FALSE(record.enthaelt({-2, 1, 150, -4}, 2));
    EXPECT_TRUE(record.enthaelt({-2, 1, 9, 7}, 1));
}

TEST(VorhandeneIndizesTest, SpaeterHinzugefuegteVorkommenGeltenInBeidenFormen) {
    VorhandeneIndizes record;
    fuegeHinzu(record, {1, 2}, -2);
    ASSERT_TRUE(record.enthaelt({-2, 1, -4}, 1));
    ASSERT_FALSE(record.enthaelt({5, -4, 9}, 0));

    fuegeHinzu(record, {3, 9}, 5);
    EXPECT_TRUE(record.enthaelt({5, 3, 9}, -1));
    EXPECT_TRUE(record.enthaelt({5, 3, -4}, 1));
    EXPECT_TRUE(record.enthaelt({5, 8, 9}, 0));
    EXPECT_FALSE(record.enthaelt({5, 3, 9}, 1));
}

TEST(VorhandeneIndizesTest, LeereUndZuLangePraefixe) {
    VorhandeneIndizes record;
    EXPECT_FALSE(record.enthaelt({-2}, -1));
    EXPECT_FALSE(record.enthaelt({-2, 1}, 0));
    fuegeHinzu(record, {1}, -2);
    EXPECT_FALSE(record.enthaeltGenau({}));
    EXPECT_FALSE(record.enthaelt({-2, 1, 1}, -1));
    EXPECT_FALSE(record.enthaelt({-2, 1, 1}, 0));
    // A position past every prefix leaves them as they are.
    record.normalisiere(7);
    EXPECT_TRUE(record.enthaelt({-2, 1}, 6));
}

}  // namespace
}  // namespace sarvekrules_42_0
