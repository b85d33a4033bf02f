#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FeldArena.h"
#include "framework/XPathMapping.h"
#include "framework/XPathPattern.h"
#include "framework/ZuvMappedDaten.h"
#include "tests/framework/HostFixture.h"

using namespace xarc::zuv2;

namespace {

// Values stored the way the request reader stores them: the block names
// its fields by the mapping's own texts, not by copies.
class MappedStoreTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        auto mapping = std::make_shared<XPathMapping>();
        ASSERT_TRUE(mapping->addMapping("/S[1]/A[1]/@von", "/Anfrage/Von"));
        ASSERT_TRUE(mapping->addMapping("/S[1]/A[1]/@bis", "/Anfrage/Bis"));
        ASSERT_TRUE(mapping->addMapping("/S[1]/A[1]/Id[%1]", "/Anfrage/Id"));
        // The block shares a copy, as the reader's blocks do.
        block = std::make_unique<ZuvMappedDaten>(std::make_shared<const XPathMapping>(*mapping));
    }

    bool store(const std::string& xpath, const std::string& wert) {
        XPathPattern concrete;
        EXPECT_TRUE(scanXPath(xpath, concrete.path, concrete.indices)) << xpath;
        return block->setWertByXPath(xpath, concrete, wert);
    }

    std::vector<std::string> namesInOrder() const {
        std::vector<std::string> names;
        std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(block->createIterator());
        for (; it->isValid(); it->next()) {
            const sarvekrules_42_0::IIdentifier* id = it->getIdentifier();
            names.push_back(id->getName() + "/" + std::to_string(id->getIndexListe().front()) + "=" +
                            it->getWert());
        }
        return names;
    }

    std::unique_ptr<ZuvMappedDaten> block;
};

TEST_F(MappedStoreTest, MappedAndOwnNamesKeepOneKeyOrder) {
    ASSERT_TRUE(store("/S[1]/A[1]/@von", "v"));
    ASSERT_TRUE(store("/S[1]/A[1]/Id[2]", "id2"));
    ASSERT_TRUE(store("/S[1]/A[1]/@bis", "b"));
    ASSERT_TRUE(store("/S[1]/A[1]/Id[1]", "id1"));
    // Names the block owns sort in between those of the mapping.
    const ZUVIdentifier eigen("/Anfrage/C", {1, 1});
    block->setWert(&eigen, "c");
    const ZUVIdentifier vorne("/A", {1, 1});
    EXPECT_TRUE(block->addWert(vorne, "a"));
    EXPECT_EQ(namesInOrder(),
              (std::vector<std::string>{"/A/1=a", "/Anfrage/Bis/1=b", "/Anfrage/C/1=c", "/Anfrage/Id/1=id1",
                                        "/Anfrage/Id/2=id2", "/Anfrage/Von/1=v"}));
    const ZUVIdentifier bis("/Anfrage/Bis", {1, 1});
    EXPECT_EQ(block->getWert(&bis), "b");
    EXPECT_TRUE(block->hasFeld(ZUVIdentifier("/Anfrage/Id", {2, 1})));
    EXPECT_FALSE(block->hasFeld(ZUVIdentifier("/Anfrage/Id", {3, 1})));
}

TEST_F(MappedStoreTest, StoringAgainReplacesTheValueUnderTheSameIdentifier) {
    ASSERT_TRUE(store("/S[1]/A[1]/@von", "alt"));
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(block->createIterator());
    const sarvekrules_42_0::IIdentifier* first = it->getIdentifier();
    ASSERT_TRUE(store("/S[1]/A[1]/@von", "neu"));
    const ZUVIdentifier von("/Anfrage/Von", {1, 1});
    block->setWert(&von, "neuer");
    EXPECT_EQ(block->getAnzahlFelder(), 1u);
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> again(block->createIterator());
    EXPECT_EQ(again->getIdentifier(), first);
    EXPECT_EQ(again->getWert(), "neuer");
}

// The shared mapping is dropped when a block adds a pair of its own; the
// fields stored before still name their fields, and a clone owns its name.
TEST_F(MappedStoreTest, IdentifiersOutliveTheMappingTheBlockReplaced) {
    ASSERT_TRUE(store("/S[1]/A[1]/Id[4]", "x"));
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(block->createIterator());
    const sarvekrules_42_0::IIdentifier* stored = it->getIdentifier();
    std::unique_ptr<sarvekrules_42_0::IIdentifier> clone(stored->clone());

    ASSERT_TRUE(block->addMapping("/S[1]/A[1]/@max", "/Anfrage/Max"));
    ASSERT_TRUE(store("/S[1]/A[1]/@max", "50"));
    ASSERT_TRUE(store("/S[1]/A[1]/Id[4]", "y"));

    EXPECT_EQ(stored->getName(), "/Anfrage/Id");
    EXPECT_EQ(stored->getIndexListe(), (std::vector<int>{4, 1}));
    EXPECT_EQ(namesInOrder(), (std::vector<std::string>{"/Anfrage/Id/4=y", "/Anfrage/Max/1=50"}));
    block.reset();
    EXPECT_EQ(clone->getName(), "/Anfrage/Id");
    EXPECT_EQ(clone->getIndexListe(), (std::vector<int>{4, 1}));
}

// The blocks of a request share one arena and one mapping; a block keeps
// its fields and texts when the others, the mapping's other holders and the
// arena's maker let go of theirs.
// A pair added to one block places the mapping's names anew; the fields
// stored before keep their own place and value.
TEST_F(MappedStoreTest, FieldsStoredBeforeAnAddedPairKeepTheirPlace) {
    ASSERT_TRUE(store("/S[1]/A[1]/@von", "v"));
    ASSERT_TRUE(block->addMapping("/S[1]/A[1]/@max", "/Anfrage/Max"));
    ASSERT_TRUE(store("/S[1]/A[1]/@max", "50"));
    ASSERT_TRUE(store("/S[1]/A[1]/@bis", "b"));
    EXPECT_EQ(namesInOrder(),
              (std::vector<std::string>{"/Anfrage/Bis/1=b", "/Anfrage/Max/1=50", "/Anfrage/Von/1=v"}));
}

using SharedArenaTest = HostFixture;

TEST_F(SharedArenaTest, ABlockOutlivesTheOthersThatShareItsArena) {
    auto mapping = std::make_shared<XPathMapping>();
    ASSERT_TRUE(mapping->addMapping("/S[1]/A[1]/@von", "/Anfrage/Von"));
    auto geteilt = std::make_shared<const XPathMapping>(*mapping);
    auto arena = std::make_shared<FeldArena>();
    auto erster = std::make_unique<ZuvMappedDaten>(geteilt, arena);
    auto zweiter = std::make_unique<ZuvMappedDaten>(geteilt, arena);
    ASSERT_TRUE(erster->setWertByXPath("/S[1]/A[1]/@von", "eins"));
    ASSERT_TRUE(zweiter->setWertByXPath("/S[1]/A[1]/@von", "zwei"));
    erster->setProduktName("Produkt eins");
    zweiter->setProduktName("Produkt zwei");
    zweiter->setWertUnterXPath("/S[1]/A[1]/@fremd", "ohne Mapping");

    mapping.reset();
    geteilt.reset();
    arena.reset();
    erster.reset();

    const ZUVIdentifier von("/Anfrage/Von", {1, 1});
    EXPECT_EQ(zweiter->getWert(&von), "zwei");
    EXPECT_EQ(zweiter->getProduktName(), "Produkt zwei");
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(zweiter->createIterator());
    ASSERT_TRUE(it->isValid());
    EXPECT_EQ(it->getIdentifier()->getName(), "/Anfrage/Von");
    it->next();
    ASSERT_TRUE(it->isValid());
    EXPECT_EQ(it->getIdentifier()->getName(), "/S[1]/A[1]/@fremd");
    EXPECT_EQ(it->getWert(), "ohne Mapping");
}

}  // namespace
