// Heap use of the VAT-id validators, seen through a counting operator new:
// this binary links the counter, so it holds only these tests.

#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "tests/rules/TabellenDatei.h"
#include "tests/support/AllocationCounter.h"

using namespace sarvekrules_42_0;
using xarc::testing::failAllocationAfter;
using xarc::testing::liveAllocations;

// Whichever allocation of the fill fails, what was made is freed again.
TEST(UstIdNrAllocationTest, AFillFailingHalfwayFreesTheValidatorsMade) {
    int fehlschlaege = 0;
    for (int64_t n = 0;; ++n) {
        const int64_t vorher = liveAllocations();
        failAllocationAfter(n);
        try {
            const UstIdNrValidatorRegistry registry;
            failAllocationAfter(-1);
            EXPECT_NE(registry.find("DE"), nullptr);
            break;
        } catch (const std::bad_alloc&) {
            failAllocationAfter(-1);
            ++fehlschlaege;
            EXPECT_EQ(vorher, liveAllocations()) << "failing allocation " << n;
        }
    }
    // At least one allocation per validator.
    EXPECT_GE(fehlschlaege, 29);
}

TEST(UstIdNrAllocationTest, AFailedFirstBuildIsTriedAgainOnTheNextCall) {
    failAllocationAfter(5);
    EXPECT_THROW(getUstIdNrValidatorRegistry(), std::bad_alloc);
    failAllocationAfter(-1);
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find("XI");
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ("XI", validator->getCountryCode());
}

// Every number of the reference table is checked without the heap.
TEST(UstIdNrAllocationTest, CheckingANumberAllocatesNothing) {
    const UstIdNrValidatorRegistry registry;
    const auto tabelle = leseTabelle("ustidnr_orakel.tsv");
    std::vector<std::pair<const IUstIdNrValidator*, std::string>> eingaben;
    for (const auto& zeile : tabelle) {
        eingaben.emplace_back(registry.find(zeile[0]), zeile[1]);
        ASSERT_NE(eingaben.back().first, nullptr) << zeile[0];
    }
    // Once through first: the clock's time-zone data load on first use.
    int gueltig = 0;
    for (const auto& [validator, nummer] : eingaben) {
        gueltig += validator->isValid(nummer);
    }
    const uint64_t vorher = xarc::testing::allocationCount();
    for (const auto& [validator, nummer] : eingaben) {
        gueltig -= validator->isValid(nummer);
    }
    EXPECT_EQ(vorher, xarc::testing::allocationCount());
    EXPECT_EQ(0, gueltig);
}
