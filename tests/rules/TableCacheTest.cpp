/*
 * Feeds small tables to ITableCache and checks the parsed columns, the lookup and the errors.
 * TabellenQuelle collects the tables, and parsing and size checks happen while the cache is
 * constructed, which is why fehler() only needs to build one.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/ITableCache.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using formattest::TabellenQuelle;

namespace {

// The message of the runtime_error that building the cache throws; "" when
// it builds.
std::string fehler(TabellenQuelle& quelle) {
    try {
        ITableCache cache(quelle.get());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TableCache, ParsesTrimmedCellsIntoColumns) {
    TabellenQuelle quelle;
    // Blanks, tabs and carriage returns around cells go, empty lines are skipped, and the last
    // line counts without a line break.
    quelle.add("Werte", " A ; B\t;C\r\n1;2;3\r\n\r\n\n4; 5 ;6");
    const ITableCache cache(quelle.get());
    const Tabelle& tabelle = cache.getTabelle("Werte");
    EXPECT_EQ(tabelle, (Tabelle{{"A", {"1", "4"}}, {"B", {"2", "5"}}, {"C", {"3", "6"}}}));
}

// One semicolon at the end closes the last cell and opens no new one: "x;y;" has two cells, and
// "x;;" has "x" and an empty one. Columns of equal name share one list, filled from left to right.
// A header without rows leaves no columns at all.
TEST(TableCache, LineShapes) {
    const struct {
        const char* name;
        const char* csv;
        Tabelle tabelle;
    } faelle[] = {
        {"nur Kopf", "A;B\n", Tabelle{}},
        {"Semikolon am Ende", "A;B\nx;y;\n", Tabelle{{"A", {"x"}}, {"B", {"y"}}}},
        {"leere zweite Zelle", "A;B\nx;;\n", Tabelle{{"A", {"x"}}, {"B", {""}}}},
        {"gleiche Namen", "A; A\nx;y\n", Tabelle{{"A", {"x", "y"}}}},
        {"CRLF wie LF", "A;B\r\nx;y\r\n", Tabelle{{"A", {"x"}}, {"B", {"y"}}}},
    };
    for (const auto& fall : faelle) {
        TabellenQuelle quelle;
        quelle.add("T", fall.csv);
        const ITableCache cache(quelle.get());
        EXPECT_EQ(cache.getTabelle("T"), fall.tabelle) << fall.name;
    }
}

TEST(TableCache, ALineWithAnotherCellCountFails) {
    TabellenQuelle quelle;
    quelle.add("T", "A;B\nx;y\nx;y;z\n");
    EXPECT_EQ(fehler(quelle), "Erroneous csv-file T values x;y;z do not correspond to header size 2");
}

TEST(TableCache, ASizeThatDoesNotMatchTheStreamFails) {
    // These are 8 bytes. With 4 announced, zlib reports -5, its code for a buffer that is too
    // small. With 20 it succeeds with 0, and only the comparison of 8 with 20 fails. A negative
    // size gets its own message.
    const std::string csv = "A;B\nx;y\n";
    const std::string laenge = std::to_string(csv.size());
    TabellenQuelle zuKurz;
    zuKurz.add("T", csv, 4);
    EXPECT_EQ(fehler(zuKurz), "-5 != Z_OK || 4 != static_cast<uLongf>(4)");
    TabellenQuelle zuLang;
    zuLang.add("T", csv, 20);
    EXPECT_EQ(fehler(zuLang), "0 != Z_OK || " + laenge + " != static_cast<uLongf>(20)");
    TabellenQuelle negativ;
    negativ.add("T", csv, -2);
    EXPECT_EQ(fehler(negativ), "Ungueltige Groessenangabe der Tabelle T");
}

TEST(TableCache, NamesLookupAndTheFirstOfTwoTablesStays) {
    TabellenQuelle quelle;
    quelle.add("T", "A\n1\n");
    quelle.add("T", "A\n2\n");
    quelle.add("U", "B\n3\n");
    const ITableCache cache(quelle.get());
    EXPECT_EQ(cache.getTabelle("T").at("A"), std::vector<std::string>{"1"});
    EXPECT_EQ(cache.getTabelle("U").at("B"), std::vector<std::string>{"3"});
    try {
        cache.getTabelle("V");
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
    // A null source gives an empty cache; only the lookup throws.
    const ITableCache leer(nullptr);
    EXPECT_THROW(leer.getTabelle("T"), std::out_of_range);
}
