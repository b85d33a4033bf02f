/*
 * Exercises a text store addressed by a name and an optional second string, covering reads of
 * absent keys, repeated writes, refused writes and copies. The tests build their own objects, so
 * none depends on another.
 */
#include "rules/base/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

TEST(DarstellungsInformationTest, FehlenderSchluesselLiestSichAlsNull) {
    const DarstellungsInformation info;
    EXPECT_EQ(info.get("DezimalTrenner"), "null");
    EXPECT_EQ(info.get("DezimalTrenner", "q"), "null");
}

TEST(DarstellungsInformationTest, DerLetzteWertGewinntUndLeerBleibtLeer) {
    DarstellungsInformation info;
    info.putLeer("WertWahr", "Ja");
    info.putLeer("WertWahr", "Yes");
    info.putLeer("WertFalsch", "");
    // The second string is part of the key: this value sits beside the one from putLeer, which
    // stays reachable without a second string or with "".
    info.put("WertWahr", "q", "Q");
    EXPECT_EQ(info.get("WertWahr"), "Yes");
    EXPECT_EQ(info.get("WertWahr", ""), "Yes");
    EXPECT_EQ(info.get("WertWahr", "q"), "Q");
    EXPECT_EQ(info.get("WertFalsch"), "");
}

TEST(DarstellungsInformationTest, LeererSchluesselWirftUndAendertNichts) {
    DarstellungsInformation info;
    info.putLeer("DatumTrenner", ".");
    EXPECT_EQ(fehlerText([&] { info.putLeer("", "x"); }),
              "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', "
              "Wert = 'x')");
    // The throw came before anything was stored, so the empty key still reads as absent.
    EXPECT_EQ(info.get(""), "null");
    EXPECT_EQ(info.get("DatumTrenner"), ".");
}

TEST(DarstellungsInformationTest, KopieIstUnabhaengig) {
    DarstellungsInformation info;
    info.putLeer("KonvertiereEnumerationen", "j");
    // Copied between the writes, so shared storage would show up as a changed value or an added
    // key.
    const DarstellungsInformation kopie(info);
    info.putLeer("KonvertiereEnumerationen", "n");
    info.putLeer("DatumTrenner", "-");
    EXPECT_EQ(kopie.get("KonvertiereEnumerationen"), "j");
    EXPECT_EQ(kopie.get("DatumTrenner"), "null");
}

}  // namespace
}  // namespace sarvekrules_42_0
