/*
 * Checks our tax number verifier against stored answers of two other implementations. SetUp reads
 * the oracle table, computes our answers beside each row and loads the divergence catalogue.
 * abweichungen() then finds the columns that differ, and a predicate from praedikate() decides
 * whether a catalogue row may excuse the difference. The two tests work in opposite directions: no
 * difference without a matching row, and no row without a witness that still differs. Column names
 * tie the parts together, so unsere, abweichungen() and the catalogue must spell them alike.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/SteuernummerVerifier.h"
#include "tests/rules/TabellenDatei.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

// Replays the committed answers of python-stdnum and validate-steuernummer.
// Where they differ from ours, a row of the divergence catalogue must say
// why; each row names a witness whose answer of ours it pins.
namespace verifiertest {
namespace {

// One oracle row with our answers beside it.
struct Fall {
    std::string nummer;
    std::string stdnumGueltig;
    std::string stdnumAnzeige;
    std::string stdnumZurueck;
    std::string validate;
    int id;  // our check with the test data
    // Keyed by column name; "zurueck" is present only when stdnum has a display form, and at()
    // throws on a missing key.
    std::map<std::string, std::string> unsere;
};

// An error becomes "!" plus its text, so a failed conversion that hands back its input cannot pass
// for a successful one.
std::string alsText(const std::pair<std::string, std::string>& ergebnis) {
    return ergebnis.second.empty() ? ergebnis.first : "!" + ergebnis.second;
}

Fall beantworte(const std::vector<std::string>& zeile, const TestDefdatenSteuernummer& daten) {
    const SteuernummerVerifier& verifier = getSteuernummerVerifier();
    Fall fall{zeile.at(0), zeile.at(1), zeile.at(2), zeile.at(3), zeile.at(4), 0, {}};
    fall.id = verifier.check(fall.nummer, &daten);
    // Without data only the federal form counts, so this can be "1" while id is not 0.
    fall.unsere["gueltig"] = verifier.check(fall.nummer, nullptr) == 0 ? "1" : "0";
    fall.unsere["validate"] = std::to_string(fall.id);
    fall.unsere["anzeige"] = alsText(verifier.convertToOberflaeche(fall.nummer, &daten));
    // "-" marks a row without a display form; there is nothing to convert back.
    if (fall.stdnumAnzeige != "-") {
        fall.unsere["zurueck"] = alsText(verifier.convertToIntern(fall.stdnumAnzeige, &daten));
    }
    return fall;
}

// The columns in which this row's answers differ from the oracles'.
std::set<std::string> abweichungen(const Fall& fall) {
    std::set<std::string> spalten;
    if (fall.unsere.at("gueltig") != fall.stdnumGueltig) {
        spalten.insert("gueltig");
    }
    // Only acceptance is compared, not the reason: 1005 here and "bezirksnummerError" there agree.
    if ((fall.id == 0) != (fall.validate == "ok")) {
        spalten.insert("validate");
    }
    // For a number we reject, our entry is an error text, so the display forms are compared only
    // when id is 0.
    if (fall.stdnumAnzeige != "-" && fall.id == 0 && fall.unsere.at("anzeige") != fall.stdnumAnzeige) {
        spalten.insert("anzeige");
    }
    if (fall.stdnumAnzeige != "-" && fall.unsere.at("zurueck") != fall.stdnumZurueck) {
        spalten.insert("zurueck");
    }
    return spalten;
}

// 9 and 5 are decided by the first digit alone, so 91 and 51 count without an entry in the set,
// while 12 does not.
bool istStdnumLand(const std::string& nummer) {
    static const std::set<std::string> praefixe{"28", "11", "30", "24", "22", "26", "40",
                                                "23", "27", "10", "32", "31", "21", "41"};
    return nummer[0] == '9' || nummer[0] == '5' || praefixe.count(nummer.substr(0, 2)) > 0;
}

// The catalogue's predicates by row id: when each holds, its columns may
// differ.
const std::map<std::string, std::function<bool(const Fall&)>>& praedikate() {
    // The keys must equal the ids in the catalogue file; at() throws on an id that is missing
    // here.
    static const std::map<std::string, std::function<bool(const Fall&)>> alle{
        {"stdnum-ohne-land",
         [](const Fall& f) { return f.stdnumGueltig == "0" && !istStdnumLand(f.nummer); }},
        {"stdnum-nrw-bezirk", [](const Fall& f) { return f.nummer[0] == '5'; }},
        {"validate-bezirk", [](const Fall& f) { return f.validate == "bezirksnummerError" && f.id == 0; }},
        {"validate-berlin",
         [](const Fall& f) {
             return f.nummer.compare(0, 2, "11") == 0 && f.validate == "ok" && f.id == 1005;
         }},
    };
    return alle;
}

struct Katalogzeile {
    std::string id;
    std::string spalte;
    std::string zeuge;
    // Compared with the text in Fall::unsere, so a failed check is written as its number and a
    // failed conversion with the leading "!".
    std::string antwort;
};

std::vector<Katalogzeile> leseKatalog() {
    std::vector<Katalogzeile> katalog;
    for (const auto& zeile : leseTabelle("steuernummer_abweichungen.tsv")) {
        katalog.push_back({zeile.at(0), zeile.at(1), zeile.at(2), zeile.at(3)});
    }
    return katalog;
}

class SteuernummerOrakelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& zeile : leseTabelle("steuernummer_orakel.tsv")) {
            faelle.push_back(beantworte(zeile, daten));
        }
        katalog = leseKatalog();
    }

    // The pointer leads into faelle and holds only while that vector is unchanged. Of duplicate
    // numbers the first row is found.
    const Fall* finde(const std::string& nummer) const {
        for (const Fall& fall : faelle) {
            if (fall.nummer == nummer) {
                return &fall;
            }
        }
        return nullptr;
    }

    TestDefdatenSteuernummer daten;
    std::vector<Fall> faelle;
    std::vector<Katalogzeile> katalog;
};

TEST_F(SteuernummerOrakelTest, JedeAbweichungHatEineKatalogzeile) {
    ASSERT_GT(faelle.size(), 500u);
    for (const Fall& fall : faelle) {
        for (const std::string& spalte : abweichungen(fall)) {
            bool erklaert = false;
            for (const Katalogzeile& zeile : katalog) {
                // Column and predicate must fit in the same row; a row for "anzeige" does not
                // excuse a difference in "validate".
                erklaert = erklaert || (zeile.spalte == spalte && praedikate().at(zeile.id)(fall));
            }
            EXPECT_TRUE(erklaert) << fall.nummer << " " << spalte << ": ours " << fall.unsere.at(spalte)
                                  << ", stdnum " << fall.stdnumGueltig << " " << fall.stdnumAnzeige << " "
                                  << fall.stdnumZurueck << ", validate " << fall.validate;
        }
    }
}

TEST_F(SteuernummerOrakelTest, JedeKatalogzeileHatIhrenZeugenMitUnsererAntwort) {
    ASSERT_FALSE(katalog.empty());
    for (const Katalogzeile& zeile : katalog) {
        ASSERT_EQ(praedikate().count(zeile.id), 1u) << zeile.id;
        const Fall* zeuge = finde(zeile.zeuge);
        ASSERT_NE(zeuge, nullptr) << zeile.id << ": witness " << zeile.zeuge << " is not in the table";
        EXPECT_TRUE(praedikate().at(zeile.id)(*zeuge)) << zeile.id;
        // A row whose witness no longer differs fails here, so outdated excuses cannot stay in the
        // catalogue.
        EXPECT_EQ(abweichungen(*zeuge).count(zeile.spalte), 1u)
            << zeile.id << ": the witness does not differ";
        EXPECT_EQ(zeuge->unsere.at(zeile.spalte), zeile.antwort) << zeile.id;
    }
}

}  // namespace
}  // namespace verifiertest
