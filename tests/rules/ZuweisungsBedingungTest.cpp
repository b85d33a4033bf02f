/*
 * Checks how a converted source value reaches its target fields, from the parsing of one
 * assignment record up to the list of entries a whole rule hands back. The first tests build
 * conditions, records and target tables directly. The fixture tests then send values through
 * bedingungAuswerten for a single record, or through werteBedingungenAus for a list of them. Both
 * fixture helpers share one source occurrence and one pair of source and target types; the map of
 * current target values matters only to records that write on change.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/BedingungsAuswertung.h"
#include "rules/takeover/IfCondition.h"
#include "rules/takeover/ZielVorschrift.h"
#include "rules/takeover/ZuweisungsBedingung.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/UebernahmeTestHilfen.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using namespace uebernahmetest;

namespace {

// The value is the left operand and the constant the right one: operator 0 refuses 100 against 100
// but takes 100,01, and operator 2 takes -7 against 5 but refuses it against -8. Numbers are
// compared, not texts, so 0,00 equals 0, and text without a number counts as 0. The operators 6, 9
// and -1 are fulfilled whatever the operands in these rows.
TEST(IfConditionTest, VergleichtAlsBruch) {
    const struct {
        int op;
        const char* konstante;
        const char* wert;
        bool erfuellt;
    } faelle[] = {
        {4, "0", "0,00", true},     {6, "", "abc", true},       {9, "5", "1", true},
        {4, "0", "abc", true},      {4, "12", "1.2EUR", false}, {0, "100", "100", false},
        {0, "100", "100,01", true}, {1, "100", "100", true},    {2, "5", "-7", true},
        {2, "-8", "-7", false},     {3, "5", "5", true},        {3, "5", "5,1", false},
        {5, "5", "5,0", false},     {5, "5", "6", true},        {-1, "5", "6", true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IfCondition(f.op, f.konstante).istErfuellt(f.wert), f.erfuellt)
            << f.op << " " << f.konstante << " " << f.wert;
    }
}

TEST(ZuweisungsBedingungTest, AufbauUndEndmarke) {
    KonvertierungsInformation konvertierung(RUNDEN, "K", true);
    const ZuweisungsBedingung b("/Z/Summe[1,-1];/Z/Text[2,3]", std::move(konvertierung), true, true,
                                IfCondition(3, "7"), true);
    ASSERT_EQ(b.zielFelder.size(), 2u);
    // A semicolon separates the targets and the brackets hold the indices; a -1 is kept as it
    // stands, since it is replaced only when the record is evaluated.
    EXPECT_EQ(b.zielFelder[0], RtInternalIdentifier("/Z/Summe", {1, -1}, -2));
    EXPECT_EQ(b.zielFelder[1], RtInternalIdentifier("/Z/Text", {2, 3}, -2));
    EXPECT_EQ(b.konvertierung.getKonvertierungsArt(), RUNDEN);
    EXPECT_EQ(b.konvertierung.getKonstante(), "K");
    EXPECT_TRUE(b.gueltig && b.transformationsFlag && b.fehlerIgnorieren && b.nurBeiAenderung);
    EXPECT_EQ(b.bedingung.vergleichsoperator, 3);
    EXPECT_EQ(b.bedingung.vergleichswert, "7");

    // A default-constructed record is the end mark of a table: it has no targets and gueltig is
    // false.
    const ZuweisungsBedingung ende;
    EXPECT_TRUE(ende.zielFelder.empty());
    EXPECT_EQ(ende.konvertierung.getKonvertierungsArt(), NONE);
    EXPECT_FALSE(ende.gueltig || ende.transformationsFlag || ende.fehlerIgnorieren || ende.nurBeiAenderung);
    EXPECT_EQ(ende.bedingung.vergleichsoperator, 6);

    // An empty target text parses to no targets; it is the evaluation that objects to it later.
    EXPECT_TRUE(bedingung({""}).zielFelder.empty());
    for (const char* kaputt : {"/Z/Summe[1", "/Z/Summe", "A[1];"}) {
        erwarteFehlerhafteCodeerzeugung([kaputt] { bedingung({kaputt}); });
    }
}

TEST(ZielVorschriftTest, KopiertBisZurEndmarke) {
    // The third element is the end mark, so the record for /Z/Text behind it must not be copied
    // and two remain.
    const ZuweisungsBedingung tabelle[] = {bedingung({"/Z/Summe[1,1]"}), bedingung({"/Z/Zweit[1,1]"}),
                                           ZuweisungsBedingung(), bedingung({"/Z/Text[1,1]"})};
    const ZielVorschrift v(tabelle, true);
    ASSERT_EQ(v.bedingungen.size(), 2u);
    EXPECT_EQ(v.bedingungen[1].zielFelder.at(0).getName(), "/Z/Zweit");
    EXPECT_TRUE(v.benutzerEntscheidet);
    EXPECT_TRUE(ZielVorschrift(nullptr, false).bedingungen.empty());
}

class BedingungsAuswertung : public ::testing::Test {
protected:
    std::string auswerten(const Zuweisung& z, const std::string& wert, bool verkettet = false) {
        return bedingungAuswerten(bedingung(z), {&quelle}, &arten.quelle(), &arten.ziel(), wert, verkettet);
    }

    // The entries `werteBedingungenAus` gives, read as texts.
    std::vector<std::pair<std::vector<std::string>, std::string>> ziele(
        const std::vector<Zuweisung>& zuweisungen, const std::string& wert, int zielIndex = 1) {
        std::vector<ZuweisungsBedingung> bedingungen;
        for (const Zuweisung& z : zuweisungen) {
            bedingungen.push_back(bedingung(z));
        }
        Ziele liste;
        werteBedingungenAus(bedingungen, {&quelle}, &arten.quelle(), &arten.ziel(), wert, true, zielIndex,
                            zielfelder, liste);
        // The list owns the occurrences and deletes them when this method returns, so they are
        // turned into texts before that.
        std::vector<std::pair<std::vector<std::string>, std::string>> texte;
        for (const auto& [vorkommen, v] : liste) {
            texte.emplace_back();
            for (const auto& id : vorkommen) {
                texte.back().first.push_back(alsText(*id));
            }
            texte.back().second = v;
        }
        return texte;
    }

    testsupport::UebernahmeDatenarten arten;
    const RtExternalIdentifier quelle{"/V/Betrag", std::vector<int>{1, 1}, -2};
    // Current values of the target fields, empty unless a test fills it.
    std::map<RtInternalIdentifier, std::string> zielfelder;
};

TEST_F(BedingungsAuswertung, WertUndBedingung) {
    // The text null bypasses the condition: compared as a number it would count as 0, fail the
    // test for more than 100 and come back empty.
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]", 0, "100"}, "null"), "null");
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]", 0, "100"}, ""), "");
    // An unfulfilled condition gives an empty text, not an error.
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]", 0, "100"}, "100"), "");
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]", 0, "100"}, "100,5"), "100,50");
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]"}, "12,5"), "12,50");
}

// A joined value is cut by characters, not bytes, and not transformed.
TEST_F(BedingungsAuswertung, VerketteterWertWirdGekuerzt) {
    // The first letter takes two bytes, so the six characters kept are seven bytes long. The
    // literal is split because a hex escape would otherwise swallow the b, c, d, e and f that
    // follow as further digits.
    EXPECT_EQ(auswerten({"/Z/Text[1,1]"},
                        "\xC3\x84"
                        "bcdefghijk",
                        true),
              "\xC3\x84"
              "bcdef");
    EXPECT_EQ(auswerten({"/Z/Text[1,1]"}, "abc def", true), "abc de");
    EXPECT_EQ(auswerten({"/Z/Text[1,1]"}, "abc", true), "abc");
}

TEST_F(BedingungsAuswertung, AbgelehnterWert) {
    // The last field makes the record ignore errors, so the refused value becomes an empty text;
    // without it the same value throws.
    EXPECT_EQ(auswerten({"/Z/Summe[1,1]", 6, "", false, true}, "1234567"), "");
    EXPECT_THROW(auswerten({"/Z/Summe[1,1]"}, "1234567"), std::runtime_error);
}

TEST_F(BedingungsAuswertung, FehlerhafteCodeerzeugung) {
    erwarteFehlerhafteCodeerzeugung([this] { auswerten({"/Z/Fehlt[1,1]"}, "1"); });
    erwarteFehlerhafteCodeerzeugung([this] { auswerten({""}, "1"); });
    erwarteFehlerhafteCodeerzeugung([this] {
        bedingungAuswerten(bedingung({"/Z/Summe[1,1]"}), {}, &arten.quelle(), &arten.ziel(), "1", false);
    });
    erwarteFehlerhafteCodeerzeugung([this] {
        bedingungAuswerten(bedingung({"/Z/Summe[1,1]"}), {&quelle}, nullptr, &arten.ziel(), "1", false);
    });
    // Writing only on change needs a target to compare with, so here the missing target is an
    // error even though the value is empty.
    erwarteFehlerhafteCodeerzeugung([this] { ziele({{"", 6, "", true}}, ""); });
    // Without a value a record without targets is not looked at.
    EXPECT_EQ(ziele({{""}}, "").size(), 1u);
}

TEST_F(BedingungsAuswertung, NurDerErstePlatzhalterWirdErsetzt) {
    using Eintraege = std::vector<std::pair<std::vector<std::string>, std::string>>;
    // With target index 3, [-1,-1] becomes [3,-1] and [2,-1] becomes [2,3]. Both targets belong to
    // one record and therefore share one entry.
    EXPECT_EQ(ziele({{"/Z/Text[-1,-1];/Z/Summe[2,-1]"}}, "x", 3),
              (Eintraege{{{"/Z/Text[3,-1]", "/Z/Summe[2,3]"}, "x"}}));
}

// A field missing from the map counts as empty: an empty value for [1,3] is no change, just as for
// [1,2], which is stored as empty. Clearing the stored 42 is a change and gives an entry.
TEST_F(BedingungsAuswertung, NurBeiAenderung) {
    zielfelder[RtInternalIdentifier("/Z/Text", {1, 1}, -2)] = "42";
    zielfelder[RtInternalIdentifier("/Z/Text", {1, 2}, -2)] = "";
    const struct {
        const char* ziel;
        const char* wert;
        bool eintrag;
    } faelle[] = {
        {"/Z/Text[1,1]", "42", false}, {"/Z/Text[1,1]", "43", true}, {"/Z/Text[1,3]", "", false},
        {"/Z/Text[1,2]", "", false},   {"/Z/Text[1,1]", "", true},   {"/Z/Text[1,3]", "42", true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ziele({{f.ziel, 6, "", true}}, f.wert).size(), f.eintrag ? 1u : 0u)
            << f.ziel << " " << f.wert;
        // Without the flag the same row gives its entry whether or not the value changed.
        EXPECT_EQ(ziele({{f.ziel}}, f.wert).size(), 1u);
    }
}

// The entries of the records before the failing one stay with the caller,
// whose list deletes them; the failing record's occurrences are deleted.
TEST_F(BedingungsAuswertung, FehlerMittendrin) {
    // The first record ignores errors and so leaves its entry in any case. The second throws,
    // which keeps the third from being evaluated.
    const std::vector<ZuweisungsBedingung> bedingungen{bedingung({"/Z/Text[1,1]", 6, "", false, true}),
                                                       bedingung({"/Z/Zweit[1,1];/Z/Summe[1,1]"}),
                                                       bedingung({"/Z/Summe[1,2]"})};
    Ziele liste;
    EXPECT_THROW(werteBedingungenAus(bedingungen, {&quelle}, &arten.quelle(), &arten.ziel(), "1234567", false,
                                     1, zielfelder, liste),
                 std::runtime_error);
    EXPECT_EQ(liste.size(), 1u);
}

}  // namespace
