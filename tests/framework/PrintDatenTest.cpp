/*
 * Checks how PrintDaten prepares a block for printing and answers questions about its fields. The
 * constructor alone already changes the block: it renumbers the occurrences of keyed groups and
 * sets the kind of their fields, so each test first builds a block, then constructs PrintDaten and
 * compares the dumped fields or the answers. Because constructing also writes log lines, tests
 * that check the lines of later calls clear the log in between. The last tests cover keys that
 * cannot be numbered and sources without a meta model.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/PrintDaten.h"
#include "framework/ZUVIdentifier.h"
#include "tests/framework/HostFixture.h"
#include "tests/support/DruckMetaQuelle.h"
#include "tests/support/DruckTestDatenart.h"
#include "xarcapi/StandInObjects.h"

using xarc::zuv2::PrintDaten;
using xarc::zuv2::ZUVDaten;
using xarc::zuv2::ZUVIdentifier;

namespace {

struct Wert {
    std::string name;
    std::vector<int> indices;
    std::string wert;
};

std::unique_ptr<ZUVDaten> blockMit(const std::vector<Wert>& werte) {
    auto block = std::make_unique<ZUVDaten>();
    for (const Wert& w : werte) {
        const ZUVIdentifier id(w.name, w.indices);
        block->setWert(&id, w.wert);
    }
    block->setNutzdatenTicket("T1");
    return block;
}

// name[indices]@art=wert per field, in key order.
std::vector<std::string> felder(const ZUVDaten& block) {
    // The value A at indices 1, 2, 1 with kind -2 gives "/V/G/Art[1,2,1]@-2=A". The kind is part
    // of the text because the constructor of PrintDaten changes it.
    std::vector<std::string> zeilen;
    for (const ZUVDaten::Feld* f : block.getFelder()) {
        std::string z = f->getName() + "[";
        for (std::size_t i = 0; i < f->getIndexListe().size(); ++i) {
            z += (i ? "," : "") + std::to_string(f->getIndexListe()[i]);
        }
        zeilen.push_back(z + "]@" + std::to_string(f->getArt()) + "=" + std::string(f->getWert()));
    }
    return zeilen;
}

class PrintDatenTest : public HostFixture {
protected:
    testsupport::DruckMetaQuelle quelle;
    xarcapi::ControlData steuerdaten;
};

// Two occurrences of the keyed group /V/G in the reverse of the
// enumeration order, a code table, an enumeration with display texts, and
// names without meta data.
std::vector<Wert> gruppenBlock() {
    // Occurrence 1 of /V/G has the key "Bcd" and occurrence 2 the key "A", while the enumeration
    // has A first.
    return {{"/V/Betrag", {1, 1}, "12,5"},
            {"/V/G/Art", {1, 1, 1}, "Bcd"},
            {"/V/G/Betrag", {1, 1, 1}, "5"},
            {"/V/G/Art", {1, 2, 1}, "A"},
            {"/V/G/Betrag", {1, 2, 1}, "7"},
            {"/V/Farbe", {1, 1}, "r"},
            {"/V/Text", {1, 1}, "t"},
            {"a_b", {1, 1}, "u"},
            {"X", {1, 1}, "x"}};
}

TEST_F(PrintDatenTest, RenumbersKeyedGroupsByEnumerationOrderAndKeepsEveryValue) {
    auto block = blockMit(gruppenBlock());
    // Key A takes place 1, so the old occurrence 2 moves there together with its Betrag 7, and Bcd
    // moves to 2 with its 5. Nine fields go in and nine come out.
    PrintDaten daten(block.get(), 0, 1, &quelle, &steuerdaten, 42, "a.pdf");
    // /V/Betrag: kind from its index at level 0; /V/G/Betrag: kind from the
    // key "A", which is no number.
    EXPECT_EQ(felder(*block), (std::vector<std::string>{"/V/Betrag[1,1]@1=12,5", "/V/Farbe[1,1]@1=r",
                                                        "/V/G/Art[1,1,1]@-2=A", "/V/G/Art[1,2,1]@-2=Bcd",
                                                        "/V/G/Betrag[1,1,1]@-2=7", "/V/G/Betrag[1,2,1]@-2=5",
                                                        "/V/Text[1,1]@1=t", "X[1,1]@-2=x", "a_b[1,1]@-2=u"}));
}

TEST_F(PrintDatenTest, OccurrencesWithoutPlaceAreNumberedBehindTheKnownOnes) {
    struct Fall {
        const char* name;
        std::vector<Wert> werte;
        std::vector<std::string> erwartet;
    };
    // A has place 1 and Bcd place 2, and the first number for an occurrence without a place is 4.
    // It stays 4 even if the lower numbers are unused. In the last case the occurrence moves from
    // 3 to 1 and gains a key field that the block did not have.
    const Fall faelle[] = {
        {"two with one key",
         {{"/V/G/Art", {1, 1, 1}, "A"}, {"/V/G/Art", {1, 2, 1}, "A"}},
         {"/V/G/Art[1,1,1]@-2=A", "/V/G/Art[1,4,1]@-2=A"}},
        {"a key outside the enumeration",
         {{"/V/G/Art", {1, 1, 1}, "Zz"}, {"/V/G/Art", {1, 2, 1}, "Bcd"}},
         {"/V/G/Art[1,2,1]@-2=Bcd", "/V/G/Art[1,4,1]@-2=Zz"}},
        // The empty key takes the index field's SValue "A".
        {"no key", {{"/V/G/Betrag", {1, 3, 1}, "9"}}, {"/V/G/Art[1,1,1]@-2=A", "/V/G/Betrag[1,1,1]@-2=9"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        xarcapi::clearLog();
        auto block = blockMit(fall.werte);
        PrintDaten daten(block.get(), 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
        EXPECT_EQ(felder(*block), fall.erwartet);
        // The letter 'n' picks out the case "no key", so renaming a case can change the number of
        // lines expected here. The other two cases warn once each.
        EXPECT_EQ(linesAt(3).size(), fall.name[0] == 'n' ? 0u : 1u);
    }
}

TEST_F(PrintDatenTest, FieldSlotsWithAndWithoutMetaData) {
    auto block = blockMit(gruppenBlock());
    PrintDaten daten(block.get(), 2, 3, &quelle, &steuerdaten, 42, "a.pdf");
    // Drops the lines of the constructor, so the warnings counted at the end come from printing
    // alone.
    xarcapi::clearLog();
    xarcapi::Drucker drucker;
    EXPECT_EQ(drucker.druckeBlock(nullptr, &daten, 1, 3, false, 0, true), 0);
    const std::vector<std::string>& p = drucker.protokoll;
    // p[1] to p[9] are the nine fields in key order, p[10] holds the data of the block, and in
    // p[11] to p[19] the code texts are empty.
    ASSERT_EQ(p.size(), 20u);
    // The field exists, yet hat=0 and finde=-: its kind is now 1, while the lookup by name uses
    // -2. X kept the kind -2 and is found below.
    EXPECT_EQ(
        p[1],
        "feld /V/Betrag[1,1]@1 wert='12,5' getWert='12,5' pfad='/V[1]/Betrag[1]' sbKzText='' sbKz='' "
        "typ='Zahl' oberflaeche='12,5' sonderdruck='S' format='' nachkomma=0 ersteSeite=0 hat=0 finde=- "
        "pfadZuName=/V/Betrag");
    // An enumeration with display texts.
    EXPECT_NE(p[2].find("typ='Enumeration' oberflaeche='Rot'"), std::string::npos) << p[2];
    // Code texts through the index field /V/G/Art of the occurrence.
    EXPECT_NE(p[5].find("sbKzText='SbKz A' sbKz='K11' typ='Zahl'"), std::string::npos) << p[5];
    // The key of the occurrence selects the code text: the line before belongs to key A with K11,
    // this one to key Bcd with K12b.
    EXPECT_NE(p[6].find("sbKzText='SbKz Bcd spaeter' sbKz='K12b'"), std::string::npos) << p[6];
    // A string has no decimal places.
    EXPECT_NE(p[7].find("typ='String' oberflaeche='t' sonderdruck='S' format='' nachkomma=-1"),
              std::string::npos);
    // Without meta data: empty answers, 0 decimal places; a one-character
    // name is one without '_' in second place.
    EXPECT_EQ(
        p[8],
        "feld X[1,1]@-2 wert='x' getWert='x' pfad='' sbKzText='' sbKz='' typ='' oberflaeche='x' sonderdruck='' "
        "format='' nachkomma=0 ersteSeite=0 hat=1 finde=X[1,1]@-2 pfadZuName=-");
    EXPECT_NE(p[9].find("feld a_b[1,1]@-2 wert='u'"), std::string::npos);
    EXPECT_EQ(p[10], "index=2 anzahl=3 kontext=42 pdf=a.pdf false=0 eindeutig=1 steuerdaten=1 ticket=T1");
    for (std::size_t i = 11; i < p.size(); ++i) {
        EXPECT_NE(p[i].find("sbKzText='' sbKz=''"), std::string::npos) << p[i];
    }
    const auto warnungen = linesAt(3);
    // All eight warnings concern X. The name a_b has no meta data either but causes none.
    EXPECT_EQ(warnungen.size(), 8u);
    for (const auto& zeile : warnungen) {
        EXPECT_EQ(zeile, "Meta-Informationen zum Feld X nicht gefunden");
    }
}

TEST_F(PrintDatenTest, DisplayValues) {
    auto block = blockMit(gruppenBlock());
    PrintDaten daten(block.get(), 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
    xarcapi::clearLog();
    EXPECT_EQ(daten.getOberflaechenwert("/V/Farbe", "g"), "Gruen");
    // An unknown key comes back unchanged, with its real line break; only the log line shows the
    // break in escaped form.
    EXPECT_EQ(daten.getOberflaechenwert("/V/Farbe", "q\n"), "q\n");
    EXPECT_EQ(linesAt(3),
              std::vector<std::string>{"Schluesselwert 'q\\n' ist fuer /V/Farbe nicht definiert"});
    // A field without display texts returns the value as it is and notes that at level 2, not as a
    // warning.
    EXPECT_EQ(daten.getOberflaechenwert("/V/Betrag", "1"), "1");
    EXPECT_EQ(linesAt(2),
              std::vector<std::string>{"Oberflaechenwert konnte nicht bestimmt werden, Feldname: /V/Betrag"});
}

TEST_F(PrintDatenTest, PathLookUpsAndForeignIdentifiers) {
    auto block = blockMit({{"/V/Betrag", {1, 1}, "12,5"}, {"/X/G/Y", {1, 1}, "y"}, {"/X/Z", {1, 1}, "z"}});
    PrintDaten daten(block.get(), 0, 1, &quelle, &steuerdaten, 0, "a.pdf");
    // Unique names: two indices whatever the path; /V/Betrag now carries
    // the kind of its level 0, so the plain identifier misses it.
    EXPECT_TRUE(daten.hatFeld("/X/G/Y"));
    EXPECT_FALSE(daten.hatFeld("/V/Betrag"));
    std::shared_ptr<xarc::plugin2::iface::IPrintDatenIterator> it;
    // The iterator is placed on the found field and moves on from there in key order, so the next
    // one after /X/G/Y is /X/Z.
    ASSERT_TRUE(daten.findeFeld("/X/G/Y", it));
    EXPECT_EQ(it->getWert(), "y");
    it->next();
    EXPECT_EQ(it->getIdentifier()->getName(), "/X/Z");
    EXPECT_FALSE(daten.findeFeld("/X/Q", it));
    std::string pfad;
    // The last part of the path is enough to find the full path.
    EXPECT_TRUE(daten.getPfadZuFeldname("Betrag", pfad));
    EXPECT_EQ(pfad, "/V/Betrag");
    const ZUVIdentifier eigenerTyp("/X/Z", std::vector<int>{1, 1});
    EXPECT_EQ(daten.getWert(&eigenerTyp), "z");
    // Carries the same name, indices and kind as the identifier used just above, but is another
    // implementation of the interface. The answers below are empty all the same, so equal data is
    // not enough to reach a field.
    struct Fremd : xarc::plugin2::iface::IPrintIdentifier {
        std::string name = "/X/Z";
        std::vector<int> indices{1, 1};
        const std::string& getName() const override { return name; }
        const std::vector<int>& getIndexListe() const override { return indices; }
        int getArt() const override { return -2; }
        const std::string& getDefaultName() const override { return name; }
    } ohneIdentifier;
    EXPECT_EQ(daten.getWert(&ohneIdentifier), "");
    EXPECT_EQ(daten.getFeldtyp(&ohneIdentifier), "");
    EXPECT_EQ(daten.getNachkommastellen(&ohneIdentifier), 0);
    // A null identifier is answered like an unknown field, with an empty value.
    EXPECT_EQ(daten.getWert(nullptr), "");
}

TEST_F(PrintDatenTest, OrdersNumbersAsIntegersAndTextsByteWise) {
    testsupport::DruckTestDatenart druck;
    // As integers 9 comes before 10, as texts it would be the other way round, so these keys tell
    // the two orders apart.
    auto block = blockMit({{"/D/Nr", {1, 1}, "10"},
                           {"/D/Betrag", {1, 1}, "b10"},
                           {"/D/U/K", {1, 1, 1}, "7"},
                           {"/D/U/K", {1, 2, 1}, "3"},
                           {"/D/U/Wert", {1, 2, 1}, "w3"},
                           {"/D/Nr", {2, 1}, "9"},
                           {"/D/Betrag", {2, 1}, "b9"},
                           {"/D/U/K", {2, 1, 1}, "4"},
                           {"/T/Schl", {1, 1}, "\xC3\xA4"},
                           {"/T/Schl", {2, 1}, "b"},
                           {"/T/Schl", {3, 1}, "B"},
                           {"/E/Flach", {3, 1}, "f"}});
    // Key 9 moves /D from occurrence 2 to 1, and key 10 from 1 to 2. The keys of /D/U are numbered
    // across both: 3 gets 1, 4 gets 2 and 7 gets 3. So key 7 goes from [1,1,1] to [2,3,1], and key
    // 4 from [2,1,1] to [1,2,1], which leaves the first /D with no number 1. /T sorts by bytes: B
    // is 0x42, b is 0x62, and the last key starts with 0xC3.
    PrintDaten daten(block.get(), 0, 1, &druck, &steuerdaten, 0, "a.pdf");
    // /D/Betrag takes the integer of its key as kind; /D/U numbers by the
    // order of all its keys (3, 4, 7), under the renumbered /D.
    EXPECT_EQ(felder(*block), (std::vector<std::string>{
                                  "/D/Betrag[1,1]@9=b9", "/D/Betrag[2,1]@10=b10", "/D/Nr[1,1]@-2=9",
                                  "/D/Nr[2,1]@-2=10", "/D/U/K[1,2,1]@-2=4", "/D/U/K[2,1,1]@-2=3",
                                  "/D/U/K[2,3,1]@-2=7", "/D/U/Wert[2,1,1]@-2=w3", "/E/Flach[3,1]@-2=f",
                                  "/T/Schl[1,1]@-2=B", "/T/Schl[2,1]@-2=b", "/T/Schl[3,1]@-2=\xC3\xA4"}));
    // Each key found its place, so there is no warning like the one for repeated or unknown
    // enumeration keys.
    EXPECT_TRUE(linesAt(3).empty());
}

TEST_F(PrintDatenTest, KeysThatCannotBeNumberedThrow) {
    testsupport::DruckTestDatenart druck;
    struct Fall {
        const char* name;
        std::vector<Wert> werte;
    };
    const Fall faelle[] = {
        {"a number key that is no integer", {{"/D/Nr", {1, 1}, "x"}}},
        {"a kind level beyond the index list", {{"/E/Tief", {1, 1}, "t"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto block = blockMit(fall.werte);
        // The exception leaves the constructor, so no PrintDaten exists afterwards. The loop
        // accepts any standard exception.
        EXPECT_THROW(PrintDaten(block.get(), 0, 1, &druck, &steuerdaten, 0, "a.pdf"), std::exception);
    }
    // The second case once more, now for the exact type: two indices are too few for the level
    // that should supply the kind.
    auto block = blockMit({{"/E/Tief", {1, 1}, "t"}});
    EXPECT_THROW(PrintDaten(block.get(), 0, 1, &druck, &steuerdaten, 0, "a.pdf"), std::out_of_range);
}

// Both overrides are private, as is the default in a class. They can still be called through the
// interface, which is how PrintDaten reaches them.
class OhneMetaModell : public xarc::zuv2::IMetaModellQuelle {
    const sarvekrules_42_0::IMetaDatenartVZApp* getMetaDatenart() const override { return nullptr; }
    const sarvekrules_42_0::DarstellungsInformation* getDruckDarstellung() const override { return nullptr; }
};

TEST_F(PrintDatenTest, WithoutMetaModelNothingIsRenumbered) {
    OhneMetaModell leer;
    // No source at all and a source that gives no model must lead to the same result.
    for (const xarc::zuv2::IMetaModellQuelle* q :
         {static_cast<const xarc::zuv2::IMetaModellQuelle*>(nullptr),
          static_cast<const xarc::zuv2::IMetaModellQuelle*>(&leer)}) {
        // The keys stand in reverse order on purpose: with a model, A would move to place 1. The
        // third field has a single index for three path levels and has to come through unchanged
        // too.
        auto block =
            blockMit({{"/V/G/Art", {1, 1, 1}, "Bcd"}, {"/V/G/Art", {1, 2, 1}, "A"}, {"/a/b/c", {1}, "z"}});
        PrintDaten daten(block.get(), 0, 1, q, &steuerdaten, 0, "a.pdf");
        EXPECT_EQ(felder(*block), (std::vector<std::string>{"/V/G/Art[1,1,1]@-2=Bcd", "/V/G/Art[1,2,1]@-2=A",
                                                            "/a/b/c[1]@-2=z"}));
        EXPECT_FALSE(daten.isFeldnamenEindeutig());
        // Names not unique: one index per '/'; a path without '/' has none.
        EXPECT_TRUE(daten.hatFeld("/V/G/Art"));
        EXPECT_FALSE(daten.hatFeld("ohne"));
        std::string pfad;
        // The block contains a field /V/G/Art, but without a meta model its short name leads to no
        // path.
        EXPECT_FALSE(daten.getPfadZuFeldname("Art", pfad));
    }
}

}  // namespace
