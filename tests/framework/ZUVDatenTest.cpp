#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ZUVDaten.h"
#include "framework/ZUVDatenIterator.h"
#include "framework/ZUVNutzdatenListe.h"
#include "tests/framework/BareIdentifier.h"
#include "tests/framework/HostFixture.h"

using namespace xarc::zuv2;
using Indices = std::vector<int>;

namespace {

class ZUVDatenTest : public HostFixture {
protected:
    void set(const std::string& name, Indices indices, const std::string& wert, int art = -2) {
        ZUVIdentifier id(name, indices, art);
        daten.setWert(&id, wert);
    }

    std::string get(const std::string& name, Indices indices, int art = -2) const {
        ZUVIdentifier id(name, indices, art);
        return daten.getWert(&id);
    }

    ZUVDaten daten;
};

TEST_F(ZUVDatenTest, ValuesAreFoundOnlyUnderEqualIdentifiers) {
    set("/Abholung/Von", {1, 1}, "20200101");
    EXPECT_EQ(get("/Abholung/Von", {1, 1}), "20200101");
    EXPECT_EQ(get("/Abholung/Von", {1, 2}), "");
    EXPECT_EQ(get("/Abholung/Von", {1, 1}, 0), "");
    EXPECT_EQ(get("/Abholung/Von", {1}), "");
    EXPECT_EQ(daten.getWert(nullptr), "");
    EXPECT_TRUE(daten.hasFeld(ZUVIdentifier("/Abholung/Von", {1, 1})));
    EXPECT_FALSE(daten.hasFeld(ZUVIdentifier("/Abholung/Bis", {1, 1})));
}

TEST_F(ZUVDatenTest, SetWertReplacesAndAddWertKeepsTheFirstValue) {
    set("/A/F", {1, 1}, "eins");
    set("/A/F", {1, 1}, "zwei");
    EXPECT_EQ(daten.getAnzahlFelder(), 1u);
    EXPECT_EQ(get("/A/F", {1, 1}), "zwei");
    EXPECT_FALSE(daten.addWert(ZUVIdentifier("/A/F", {1, 1}), "drei"));
    EXPECT_EQ(get("/A/F", {1, 1}), "zwei");
    EXPECT_TRUE(daten.addWert(ZUVIdentifier("/A/G", {1, 1}), "vier"));
    EXPECT_EQ(get("/A/G", {1, 1}), "vier");
    daten.setWert(nullptr, "ignoriert");
    EXPECT_EQ(daten.getAnzahlFelder(), 2u);
}

TEST_F(ZUVDatenTest, IdentifiersWithoutIndicesAreRefused) {
    BareIdentifier bare("/A/F");
    EXPECT_THROW(daten.getWert(&bare), std::invalid_argument);
    EXPECT_THROW(daten.setWert(&bare, "x"), std::invalid_argument);
    EXPECT_THROW(daten.hasFeld(bare), std::invalid_argument);
    EXPECT_THROW(daten.addWert(bare, "x"), std::invalid_argument);
    EXPECT_EQ(daten.getAnzahlFelder(), 0u);
}

TEST_F(ZUVDatenTest, IteratorWalksInKeyOrderAndStandsStillAtTheEnd) {
    set("/B/F", {1, 1}, "b");
    set("/A/F", {1, 2}, "a2");
    set("/A/F", {1, 1}, "a1");
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(daten.createIterator());
    std::vector<std::string> werte;
    for (; it->isValid(); it->next()) {
        werte.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"/A/F=a1", "/A/F=a2", "/B/F=b"}));
    it->next();
    EXPECT_FALSE(it->isValid());
    EXPECT_EQ(it->getIdentifier(), nullptr);
    EXPECT_EQ(it->getWert(), "");

    std::unique_ptr<xarc::plugin2::iface::IPrintDatenIterator> print(daten.createPrintIterator());
    ASSERT_TRUE(print->isValid());
    EXPECT_EQ(print->getIdentifier()->getName(), "/A/F");
    EXPECT_EQ(print->getIdentifier()->getDefaultName(), "DEFAULT");
}

TEST_F(ZUVDatenTest, IteratorOverAnEmptyBlockIsAtTheEnd) {
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(daten.createIterator());
    EXPECT_FALSE(it->isValid());
    it->next();
    EXPECT_EQ(it->getIdentifier(), nullptr);
    EXPECT_EQ(it->getWert(), "");
}

TEST_F(ZUVDatenTest, FeldPfadPutsThePrefixBeforeThePathText) {
    ZUVDaten mitPrefix("/Sarvek");
    ZUVIdentifier id("/A/B/C", {1, 2});
    EXPECT_EQ(mitPrefix.getFeldPfad(&id), "/Sarvek/A[1]/B[*]/C[2]");
    EXPECT_EQ(mitPrefix.getFeldPfad(nullptr), "");
}

TEST_F(ZUVDatenTest, HasVordruckLooksAtTheFirstPathStep) {
    set("/Abholung/Exists", {1, 1}, "X");
    EXPECT_TRUE(hasVordruck(&daten, "Abholung"));
    EXPECT_FALSE(hasVordruck(&daten, "Anfrage"));
    EXPECT_FALSE(hasVordruck(nullptr, "Abholung"));
}

TEST_F(ZUVDatenTest, BothVordruckLookUpsAgree) {
    set("/Abholung/Exists", {1, 1}, "X");
    set("/Anfrage", {1, 1}, "ohne zweiten Schritt");
    for (const std::string vordruck : {"Abholung", "Anfrage", "Abholung/Exists", "", "Abh"}) {
        EXPECT_EQ(hasVordruck(daten, vordruck), hasVordruck(&daten, vordruck)) << vordruck;
    }
}

TEST_F(ZUVDatenTest, FindWertReadsTheFieldWithIndicesOneOneAndNoArt) {
    set("/A/B", {1, 1}, "eins");
    set("/A/C", {1, 2}, "zwei");
    set("/A/D", {1, 1}, "mit Art", 3);
    ASSERT_NE(daten.findWert("/A/B"), nullptr);
    EXPECT_EQ(*daten.findWert("/A/B"), "eins");
    EXPECT_EQ(daten.findWert("/A/C"), nullptr);
    EXPECT_EQ(daten.findWert("/A/D"), nullptr);
    EXPECT_EQ(daten.findWert("/A"), nullptr);
}

TEST_F(ZUVDatenTest, DumpLogsFieldsWithoutValues) {
    set("/A/F", {1, 2}, "geheim", 3);
    daten.dump();
    EXPECT_EQ(linesAt(1),
              (std::vector<std::string>{"ZUVDaten  Nutzdaten mit 1 Feldern.",
                                        "ZUVDaten  /A/F (1, 2), Usb: 3, Index Lieferung: DEFAULT"}));
}

TEST_F(ZUVDatenTest, EqualityComparesFieldsAndHeaderButNotTheTextList) {
    ZUVDaten other;
    set("/A/F", {1, 1}, "x");
    ZUVIdentifier id("/A/F", {1, 1});
    other.setWert(&id, "x");
    other.addText("nur hier");
    EXPECT_TRUE(daten == other);
    other.setProduktName("Produkt");
    EXPECT_FALSE(daten == other);
    daten.setProduktName("Produkt");
    other.setWert(&id, "y");
    EXPECT_FALSE(daten == other);
}

// Fields stored out of key order, some replaced by longer values and more
// added: each keeps its value and its identifier object, and the walk stays
// in key order.
TEST_F(ZUVDatenTest, ManyFieldsKeepValuesOrderAndIdentifiers) {
    constexpr int kAnzahl = 2000;
    auto name = [](int i) {
        std::string nummer = std::to_string(i);
        return "/F/" + std::string(5 - nummer.size(), '0') + nummer;
    };
    auto wert = [](int i, bool ersetzt) {
        return std::to_string(i) + std::string(i % 40, ersetzt ? 'y' : 'x') + (ersetzt ? "-neu" : "");
    };
    // 7919 is prime to kAnzahl: every i comes once, scrambled.
    for (int k = 0; k < kAnzahl; ++k) {
        const int i = (k * 7919) % kAnzahl;
        set(name(i), {1, 1}, wert(i, false));
    }
    std::vector<const sarvekrules_42_0::IIdentifier*> vorher;
    {
        std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(daten.createIterator());
        for (; it->isValid(); it->next()) {
            vorher.push_back(it->getIdentifier());
        }
    }
    for (int i = 0; i < kAnzahl; i += 3) {
        set(name(i), {1, 1}, wert(i, true));
    }
    for (int i = kAnzahl; i < 2 * kAnzahl; ++i) {
        set(name(i), {1, 1}, wert(i, false));
    }

    ASSERT_EQ(daten.getAnzahlFelder(), 2u * kAnzahl);
    std::unique_ptr<sarvekrules_42_0::IDatenIterator> it(daten.createIterator());
    for (int i = 0; i < 2 * kAnzahl; ++i, it->next()) {
        ASSERT_TRUE(it->isValid());
        EXPECT_EQ(it->getIdentifier()->getName(), name(i));
        EXPECT_EQ(it->getWert(), wert(i, i < kAnzahl && i % 3 == 0));
        if (i < kAnzahl) {
            EXPECT_EQ(it->getIdentifier(), vorher[i]) << i;
        }
    }
    EXPECT_FALSE(it->isValid());
}

TEST_F(ZUVDatenTest, NewKeysReorderTheFieldsAndKeepNamesAndValues) {
    set("/A/B", {1, 1}, "a");
    set("/A/B", {1, 2}, "b");
    set("/A/C", {1, 1}, "c");
    const std::string* nameVorher = &daten.getFelder()[0]->getName();
    daten.ersetzeSchluessel({{{1, 2}, -2}, {{1, 1}, -2}, {{1, 1}, 4}});
    EXPECT_EQ(get("/A/B", {1, 2}), "a");
    EXPECT_EQ(get("/A/B", {1, 1}), "b");
    EXPECT_EQ(get("/A/C", {1, 1}, 4), "c");
    EXPECT_EQ(get("/A/C", {1, 1}), "");
    EXPECT_EQ(&daten.getFelder()[1]->getName(), nameVorher);
    // New fields still go to their place.
    set("/A/B", {1, 3}, "d");
    EXPECT_EQ(daten.getFelder()[2]->getWert(), "d");
}

TEST_F(ZUVDatenTest, NewKeysUnderOneKeyKeepTheFirstField) {
    set("/A", {1, 1}, "a");
    set("/A", {1, 2}, "b");
    set("/A", {1, 3}, "c");
    daten.ersetzeSchluessel({{{1, 1}, -2}, {{7}, -2}, {{1, 1}, -2}});
    ASSERT_EQ(daten.getAnzahlFelder(), 2u);
    EXPECT_EQ(get("/A", {1, 1}), "a");
    EXPECT_EQ(get("/A", {7}), "b");
}

TEST_F(ZUVDatenTest, NewKeysOfTheWrongCountOrWithoutIndicesLeaveTheBlock) {
    set("/A", {1, 1}, "a");
    set("/B", {1, 1}, "b");
    EXPECT_THROW(daten.ersetzeSchluessel({{{2}, -2}}), std::invalid_argument);
    EXPECT_THROW(daten.ersetzeSchluessel({{{2}, -2}, {{}, -2}}), std::invalid_argument);
    EXPECT_EQ(get("/A", {1, 1}), "a");
    EXPECT_EQ(get("/B", {1, 1}), "b");
}

TEST_F(ZUVDatenTest, APrintIteratorStartsAtTheGivenField) {
    set("/A", {1, 1}, "a");
    set("/B", {1, 1}, "b");
    set("/C", {1, 1}, "c");
    std::unique_ptr<xarc::plugin2::iface::IPrintDatenIterator> it(
        daten.createPrintIteratorAb(ZUVIdentifier("/B", Indices{1, 1})));
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->getWert(), "b");
    it->next();
    EXPECT_EQ(it->getWert(), "c");
    it->next();
    EXPECT_FALSE(it->isValid());
    EXPECT_EQ(daten.createPrintIteratorAb(ZUVIdentifier("/B", Indices{1, 2})), nullptr);
}

using ZUVNutzdatenListeTest = HostFixture;

TEST_F(ZUVNutzdatenListeTest, AtBeyondTheEndThrows) {
    ZUVNutzdatenListe liste;
    liste.add(std::make_unique<ZUVDaten>());
    EXPECT_NE(liste.at(0), nullptr);
    EXPECT_THROW(liste.at(liste.size()), std::out_of_range);
}

TEST_F(ZUVNutzdatenListeTest, DumpOfAnEmptyListLogsOnlyTheFirstLine) {
    ZUVNutzdatenListe liste;
    liste.dump();
    EXPECT_EQ(allLines(),
              (std::vector<std::string>{"ZUVNutzdatenListe  Nutzdatenliste mit 0 Nutzdatensaetzen:"}));
    EXPECT_EQ(xarcapi::logLines()[0].level, 2);
}

TEST_F(ZUVNutzdatenListeTest, DumpCountsBlocksFromOne) {
    ZUVNutzdatenListe liste;
    liste.add(std::make_unique<ZUVDaten>());
    liste.add(std::make_unique<ZUVDaten>());
    liste.dump();
    auto debug = linesAt(1);
    EXPECT_EQ(debug[0], "ZUVNutzdatenListe  - 1. Nutzdatensatz:");
    EXPECT_EQ(debug[2], "ZUVNutzdatenListe  - 2. Nutzdatensatz:");
}

}  // namespace
