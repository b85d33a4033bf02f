#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ZUVIdentifier.h"
#include "tests/framework/BareIdentifier.h"

using xarc::zuv2::ZUVIdentifier;
using Indices = std::vector<int>;

namespace {

TEST(ZUVIdentifier, ConstructorsFillNameIndicesAndArt) {
    EXPECT_EQ(ZUVIdentifier().getIndexListe(), (Indices{1, 1}));
    EXPECT_EQ(ZUVIdentifier().getArt(), -2);
    EXPECT_EQ(ZUVIdentifier("/A/B", false).getIndexListe(), (Indices{1, 1}));
    EXPECT_EQ(ZUVIdentifier("/A/B", true).getIndexListe(), (Indices{1, 1}));
    EXPECT_EQ(ZUVIdentifier("/A/B/C", true).getIndexListe(), (Indices{1, 1, 1}));
    EXPECT_TRUE(ZUVIdentifier("A", true).getIndexListe().empty());
    ZUVIdentifier full("/A", {3, 4}, 7);
    EXPECT_EQ(full.getName(), "/A");
    EXPECT_EQ(full.getIndexListe(), (Indices{3, 4}));
    EXPECT_EQ(full.getArt(), 7);
    const sarvekrules_42_0::IIdentifier& asInterface = full;
    EXPECT_EQ(ZUVIdentifier(asInterface), full);
    EXPECT_EQ(ZUVIdentifier(static_cast<const sarvekrules_42_0::IIdentifier*>(nullptr)), ZUVIdentifier());
    EXPECT_EQ(full.getDefaultName(), "DEFAULT");
}

TEST(ZUVIdentifier, CheckedConstructorsRefuseAnEmptyIndexList) {
    try {
        ZUVIdentifier("/A", Indices{});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden");
    }
    ZUVIdentifier empty("A", true);
    const sarvekrules_42_0::IIdentifier& asInterface = empty;
    EXPECT_THROW(ZUVIdentifier{asInterface}, std::invalid_argument);
    // The copy constructor does not check.
    EXPECT_NO_THROW(ZUVIdentifier{empty});
}

TEST(ZUVIdentifier, OrderIsNameThenArtThenIndices) {
    EXPECT_LT(ZUVIdentifier("/A", {1, 1}), ZUVIdentifier("/A", {1, 1, 1}));
    EXPECT_LT(ZUVIdentifier("/A", {1, 0}), ZUVIdentifier("/A", {1, 1}));
    EXPECT_LT(ZUVIdentifier("/A", {9}, -2), ZUVIdentifier("/A", {1}, 0));
    EXPECT_LT(ZUVIdentifier("/A", {9}, 5), ZUVIdentifier("/AB", {1}, 0));
    EXPECT_LT(ZUVIdentifier("/A", {-1}), ZUVIdentifier("/A", {0}));
    // Bytes compare unsigned: a non-ASCII byte sorts after ASCII.
    EXPECT_LT(ZUVIdentifier("/z", {1}), ZUVIdentifier("/\xc3\xa4", {1}));
    EXPECT_FALSE(ZUVIdentifier("/A", {1, 2}) < ZUVIdentifier("/A", {1, 2}));
    EXPECT_EQ(ZUVIdentifier("/A", {1, 2}), ZUVIdentifier("/A", {1, 2}));
    EXPECT_NE(ZUVIdentifier("/A", {1, 2}), ZUVIdentifier("/A", {1, 2}, 0));
}

TEST(ZUVIdentifier, CloneIsAnIndependentEqualCopy) {
    ZUVIdentifier original("/A/B", {2, 3}, 4);
    std::unique_ptr<sarvekrules_42_0::IIdentifier> copy(original.clone());
    original = ZUVIdentifier("/X", {1});
    EXPECT_EQ(copy->getName(), "/A/B");
    EXPECT_EQ(copy->getIndexListe(), (Indices{2, 3}));
    EXPECT_EQ(copy->getArt(), 4);
}

struct PfadCase {
    std::string name;
    Indices indices;
    std::string expected;
};

class ToPfadText : public ::testing::TestWithParam<PfadCase> {};

TEST_P(ToPfadText, WritesEachStepWithItsIndex) {
    const PfadCase& c = GetParam();
    EXPECT_EQ(ZUVIdentifier::toPfadText(ZUVIdentifier(c.name, c.indices)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToPfadText,
    ::testing::Values(PfadCase{"/A/B/C", {1, 2}, "/A[1]/B[*]/C[2]"},
                      PfadCase{"/A/B/C", {3, 1, 2}, "/A[3]/B[1]/C[2]"}, PfadCase{"/A", {-5}, "/A[0]"},
                      PfadCase{"/A/B", {-5, 4}, "/A[0]/B[4]"}, PfadCase{"/A/B", {1, 2, 3}, "/A[1]/B[3]"},
                      // Fewer indices than steps: "*" for every missing one.
                      PfadCase{"/A/B/C", {7}, "/A[*]/B[*]/C[7]"}, PfadCase{"NoSlash", {1}, ""}));

TEST(ZUVIdentifier, TextFormsOfAnIdentifierWithoutIndicesWriteStars) {
    EXPECT_EQ(ZUVIdentifier::toPfadText(BareIdentifier("/A/B")), "/A[*]/B[*]");
    EXPECT_EQ(ZUVIdentifier::toKurzText(BareIdentifier("/A/B")), "B/*.*");
}

TEST(ZUVIdentifier, StepsAndShortText) {
    EXPECT_EQ(ZUVIdentifier::firstStep("/Abholung/Exists"), "Abholung");
    EXPECT_EQ(ZUVIdentifier::firstStep("/Abholung"), "");
    EXPECT_EQ(ZUVIdentifier::firstStep(""), "");
    EXPECT_EQ(ZUVIdentifier::lastStep("/Abholung/Exists"), "Exists");
    EXPECT_EQ(ZUVIdentifier::lastStep("Exists"), "Exists");
    EXPECT_EQ(ZUVIdentifier::toKurzText(ZUVIdentifier("/A/F", {2, 3, 5})), "F/2.5");
    EXPECT_EQ(ZUVIdentifier::toKurzText(ZUVIdentifier("/A/F", {2}, 1)), "F/2.2@1");
}

}  // namespace
