/*
 * Tests the helpers of the take-over rules: recognising take-over keys, collecting indices from
 * filled fields and adding up field values as text. The sums need meta fields, because the field
 * decides how many decimals the result shows at least.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/takeover/Summen.h"
#include "rules/takeover/UebernahmeHilfen.h"
#include "rules/takeover/ZuordnungsAuswahl.h"
#include "rules/takeover/ZuordnungsFelder.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

TEST(UebernahmeHilfenTest, IstUebernahmeSchluessel) {
    // The empty key counts as a take-over key, and the spelling matters: "metafeld" in lower case
    // is none.
    for (const char* key :
         {"ZielDatenart", "Feld", "", "MetaFeld#Ziel", "ZuordnungReferenzierteQuellfelder"}) {
        EXPECT_TRUE(istUebernahmeSchluessel(key)) << key;
    }
    for (const char* key : {"PfadName", "EinfuelldatenAusVorjahr", "metafeld"}) {
        EXPECT_FALSE(istUebernahmeSchluessel(key)) << key;
    }
}

TEST(UebernahmeHilfenTest, IndizesSammeln) {
    // Fields whose value is empty or "null" are passed over, so the first indices 4 and 5 do not
    // turn up. An identifier without indices adds nothing to the first indices, which leaves 3 and
    // 0.
    const std::map<RtInternalIdentifier, std::string> felder{{RtInternalIdentifier("A", {3, 7}, -2), "x"},
                                                             {RtInternalIdentifier("A", {4, 1}, -2), ""},
                                                             {RtInternalIdentifier("B", {5, 2}, -2), "null"},
                                                             {RtInternalIdentifier("B", {0, -3}, -2), "y"},
                                                             {RtInternalIdentifier("C", {}, -2), "z"}};
    std::set<int32_t> erste;
    sammleErsteIndizes(felder, erste);
    EXPECT_EQ(erste, (std::set<int32_t>{0, 3}));
    std::set<int32_t> groesste;
    sammleGroessteIndizes(felder, groesste);
    EXPECT_EQ(groesste, (std::set<int32_t>{1, 7}));

    // The second argument is the index and the third the variant. Both indices land under variant
    // 1, while the call with variant -1 leaves no entry at all.
    ZuordnungsAuswahl::IndizesJeVariante indizes;
    fuegeIndexHinzu(indizes, 4, 1);
    fuegeIndexHinzu(indizes, 2, 1);
    fuegeIndexHinzu(indizes, 9, -1);
    EXPECT_EQ(indizes, (ZuordnungsAuswahl::IndizesJeVariante{{1, {4, 2}}}));
}

// Target fields of two decimals with ",", source fields without decimals.
TEST(UebernahmeHilfenTest, SummiereWerte) {
    testsupport::UebernahmeDatenarten arten;
    const IMetaFeld* summe = holeMetaFeld("/Z/Summe", &arten.ziel());
    const IMetaFeld* betrag = holeMetaFeld("/V/G/Betrag", &arten.quelle());
    // The decimals of the field are a minimum: 10 plus 5 becomes "15,00", yet "0,125" is not cut
    // to two. Beyond four decimals the sum is rounded, 0,00005 to "0,0001". Empty and "null"
    // values are skipped, and no values at all give a zero in the format of the field.
    const struct {
        const IMetaFeld* feld;
        std::vector<std::string> werte;
        const char* summe;
    } faelle[] = {
        {betrag, {"1,5", "2,25"}, "3,75"},       {summe, {"10", "5"}, "15,00"},
        {summe, {"0,125", "", "null"}, "0,125"}, {betrag, {"0,00005"}, "0,0001"},
        {betrag, {"-1,5", "1,5"}, "0"},          {summe, {}, "0,00"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(summiereWerte(f.feld, f.werte), f.summe);
    }
    // An unknown path is an ordinary answer for holeMetaFeld, a null pointer, but an error for
    // pflichtMetaFeld. A missing field or data type raises the error in the other two calls.
    EXPECT_EQ(holeMetaFeld("/Z/Fehlt", &arten.ziel()), nullptr);
    erwarteFehlerhafteCodeerzeugung([] { summiereWerte(nullptr, {"1"}); });
    erwarteFehlerhafteCodeerzeugung([] { holeMetaFeld("/Z/Summe", nullptr); });
    erwarteFehlerhafteCodeerzeugung([&] { pflichtMetaFeld("/Z/Fehlt", &arten.ziel()); });
}

}  // namespace
