#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include "rules/check/LokalePflichtfelder.h"
#include "rules/meta/MetaLokalePflichtInfo.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

TEST(FeldReferenz, ParstBeideFormen) {
    const FeldReferenz mitArt = parseFeldReferenz("A/B[2][1,-1]");
    EXPECT_EQ(mitArt.name, "A/B");
    EXPECT_EQ(mitArt.art, 2);
    EXPECT_EQ(mitArt.indexListe, std::vector<int>({1, -1}));
    EXPECT_EQ(parseFeldReferenz("A/B[1,-1]").art, 1);
    EXPECT_THROW(parseFeldReferenz("A[x][1]"), boost::bad_lexical_cast);
    erwarteFehlerhafteCodeerzeugung([] { parseFeldReferenz("A/B"); });
}

TEST(FeldReferenz, Instanziiert) {
    const FeldReferenz ref("F", {1, -1, -1}, -1);
    const RtInternalIdentifier id = ref.instanziiere({7, 8}, 3);
    EXPECT_EQ(id.getIndexListe(), std::vector<int>({1, 8, -1}));
    EXPECT_EQ(id.getArt(), 3);
    EXPECT_EQ(ref.instanziiere({7}, 0).getArt(), -2);
    EXPECT_EQ(FeldReferenz("F", {1}, 2).instanziiere({}, 3).getArt(), -2);
}

TEST(Bereich, Parst) {
    EXPECT_EQ(parseBereich(""), std::make_pair(0, 0));
    EXPECT_EQ(parseBereich("1-9"), std::make_pair(1, 9));
    EXPECT_THROW(parseBereich("a-9"), boost::bad_lexical_cast);
    erwarteFehlerhafteCodeerzeugung([] { parseBereich("19"); });
}

class LokalePflicht : public ::testing::Test {
protected:
    testsupport::TestDatenart datenart;
    const MetaLokalePflichtInfo info{
        &datenart.meta(),
        {FeldReferenz("Text", {1, -1}, -1)},
        {FeldReferenz("Betrag", {-1, 1}, -1), FeldReferenz("Datum", {1, -1}, -1)},
        "1-3",
        "1-9"};
};

TEST_F(LokalePflicht, ZweiGegebeneDeckenKeineEinzelneInstanz) {
    const std::set<RtInternalIdentifier> gegeben{RtInternalIdentifier("Text", {1, 3}, -2),
                                                 RtInternalIdentifier("Text", {1, 7}, -2)};
    EXPECT_EQ(info.offenePositionen, (std::set<std::size_t>{0, 1}));
    const std::unique_ptr<IndexRaum> raum = bildeIndexRaum(info, gegeben);
    EXPECT_EQ(raum->getUntereGrenzen(), std::vector<int>({1, 3}));
    EXPECT_EQ(raum->getObereGrenzen(), std::vector<int>({1, 7}));
    std::set<RtInternalIdentifier> ziele;
    ermittlePflichtfelder(info, gegeben, -2, &ziele);
    EXPECT_TRUE(ziele.empty());
}

TEST_F(LokalePflicht, EinGegebenesMachtDieZielePflicht) {
    std::set<RtInternalIdentifier> ziele{RtInternalIdentifier("Ja", {1, 1}, -2)};
    ermittlePflichtfelder(info, {RtInternalIdentifier("Text", {1, 3}, -2)}, -2, &ziele);
    EXPECT_EQ(ziele, (std::set<RtInternalIdentifier>{RtInternalIdentifier("Ja", {1, 1}, -2),
                                                     RtInternalIdentifier("Betrag", {1, 1}, -2),
                                                     RtInternalIdentifier("Datum", {1, 3}, -2)}));
}

TEST_F(LokalePflicht, OhneOffenePositionEineEbene) {
    const MetaLokalePflichtInfo fest{&datenart.meta(), {FeldReferenz("Text", {1, 2}, 1)}, {}, "", ""};
    const std::unique_ptr<IndexRaum> raum = bildeIndexRaum(fest, {});
    EXPECT_EQ(raum->getUntereGrenzen(), std::vector<int>({1}));
    EXPECT_TRUE(deckt(fest, {}, {}));
}

}  // namespace
