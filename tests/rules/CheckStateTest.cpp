#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include "rules/check/CheckState.h"
#include "rules/check/ValidierungsModus.h"
#include "rules/check/Vorhandensein.h"
#include "rules/values/DarstellungsKonverter.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;

namespace {

class Zustand : public ::testing::Test {
protected:
    testsupport::TestDatenart datenart;
    const IMetaDataValidierung& meta = datenart.meta();
    ValidierungsModus modus;
    DarstellungsKonverter konverter{meta.getDezimaltrenner(), modus.darstellung,
                                    meta.getVZFuerDatumsErgaenzung()};
    CheckState state{&meta, &modus, &konverter};
};

RtInternalIdentifier mitSchluessel(const std::string& name, std::vector<int> indizes,
                                   const SemanticIndexSpec& spec) {
    return RtInternalIdentifier(name, std::move(indizes), -2, std::string(), spec);
}

TEST_F(Zustand, FrischerZustand) {
    EXPECT_EQ(state.getMaxIndexWeitereEbene(5), 1);
    EXPECT_EQ(state.getMaxIndex(0), 0);
    EXPECT_EQ(state.getUsbIndex(), 0);
    EXPECT_EQ(state.getWert(RtInternalIdentifier("Text", {1, 1}, -2)), "");
    EXPECT_EQ(state.getZusatzObjekt("x"), nullptr);
}

TEST_F(Zustand, WerteBleibenBeimErstenUndFuellenMaximaUndVorhandensein) {
    const RtInternalIdentifier text("Text", {2, 4}, -2);
    state.setzeWert(text, "angegeben", "intern");
    state.setzeWert(text, "zweiter", "zweiter");
    EXPECT_EQ(state.getWert(text), "intern");
    EXPECT_EQ(state.getAngegebenenWert(text), "angegeben");
    EXPECT_TRUE(state.hatWert(text));
    state.setzeWert(RtInternalIdentifier("Text", {3, 1}, -2), "a", "a");
    EXPECT_EQ(state.getMaxIndex(1), 3);
    EXPECT_EQ(state.getZaehlerFuerIndex("V", -2), 2);
    EXPECT_TRUE(state.hatFeldWerte("V"));
    EXPECT_FALSE(state.hatFeldWerte("W"));
    EXPECT_TRUE(state.getVorhandeneIndizes().enthaeltGenau({-2, 2, 4}));
    EXPECT_TRUE(state.getVorhandeneIndizes().enthaeltGenau({-2, 3}));
}

TEST_F(Zustand, SpalteLiestDieZelleDerAufzaehlungstabelle) {
    state.setzeWert(RtInternalIdentifier("Farbe", {1, 1}, -2), "g", "g");
    EXPECT_EQ(state.getWert(RtInternalIdentifier("Farbe", {1, 1}, -2, "Farbe", SemanticIndexSpec())),
              "gruen");
    EXPECT_EQ(
        state.getAngegebenenWert(RtInternalIdentifier("Farbe", {1, 1}, -2, "Farbe", SemanticIndexSpec())),
        "g");
}

TEST_F(Zustand, VorhandenNachAusschlussUndRegister) {
    const RtInternalIdentifier text("Text", {1, 2}, -2);
    EXPECT_TRUE(pruefeVorhanden(text, state, false));
    state.setzeVorkommensRegister();
    EXPECT_FALSE(pruefeVorhanden(text, state, false));
    state.registriereGruppenVorkommen(text, false);
    // The register holds the enclosing form occurrence /V[1].
    EXPECT_TRUE(pruefeVorhanden(RtInternalIdentifier("/V", {1}, -2), state, false));
    EXPECT_FALSE(pruefeVorhanden(RtInternalIdentifier("/V", {2}, -2), state, false));
    EXPECT_FALSE(pruefeVorhanden(RtInternalIdentifier("/V", {0}, -2), state, false));
    state.markiereUngueltig(RtInternalIdentifier("Text", {1, 2}, -2));
    EXPECT_FALSE(istVorhanden(RtInternalIdentifier("Text", {1, 2}, -2), state, false));
    EXPECT_EQ(state.getUngueltigeEingabenListe().begin()->getName(), "/V/Text");
}

TEST_F(Zustand, UnbekannteEinmalProName) {
    const RtExternalIdentifier erstes("/X", {1}, -2);
    const RtExternalIdentifier zweites("/X", {2}, -2);
    state.merkeUnbekannt(&erstes);
    state.merkeUnbekannt(&zweites);
    ASSERT_EQ(state.getUnbekannteFelder().size(), 1u);
    EXPECT_EQ(state.getUnbekannteFelder().at("/X").getIndexListe(), std::vector<int>({1}));
}

TEST(SchluesselRegister, NormalisiertZahlen) {
    testsupport::TestDatenart datenart;
    const SchluesselRegister reg(&datenart.meta());
    const std::pair<const char*, const char*> faelle[] = {
        {"-007,50", "-7,5"}, {"0,000", "0"}, {"-0", "0"}, {"100", "100"}, {"1,0", "1"}, {"", ""},
    };
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(reg.normalisiere("Betrag", ein), aus) << ein;
    }
    EXPECT_EQ(reg.normalisiere("Art", "007"), "007");
}

TEST_F(Zustand, SchluesselAlsLiteralUndAusAndererReferenz) {
    state.setzeWert(RtInternalIdentifier("Art", {1, 2, 1}, -2), "Bcd", "Bcd");
    state.setzeWert(RtInternalIdentifier("GBetrag", {1, 2, 1}, -2), "3,00", "3,00");
    state.setzeWert(RtInternalIdentifier("Text", {1, 1}, -2), "Bcd", "Bcd");
    const RtInternalIdentifier literal =
        mitSchluessel("GBetrag", {1, -4, 1}, SemanticIndexSpec(std::string("Bcd")));
    EXPECT_EQ(state.getWert(literal), "3,00");
    const RtInternalIdentifier referenz =
        mitSchluessel("GBetrag", {1, -4, 1}, SemanticIndexSpec(RtInternalIdentifier("Text", {1, 1}, -2)));
    EXPECT_EQ(state.getWert(referenz), "3,00");
    EXPECT_EQ(state.loeseSemantischenIndexAuf(literal).getIndexListe(), std::vector<int>({1, 2, 1}));
    const RtInternalIdentifier unbekannt =
        mitSchluessel("GBetrag", {1, -4, 1}, SemanticIndexSpec(std::string("Z")));
    EXPECT_EQ(state.loeseSemantischenIndexAuf(unbekannt).getIndexListe(), std::vector<int>({1, -5, 1}));
    EXPECT_EQ(state.getWert(unbekannt), "");
    EXPECT_EQ(state.getGruppenIndex("V/G", "Bcd"), -5);
    EXPECT_EQ(state.getSchluesselWerte({"/V/G"}, {-2, 1}), std::vector<std::string>({"Bcd"}));
    const RtInternalIdentifier schluesselfeld = state.getSchluesselfeldVorkommen(literal);
    EXPECT_EQ(schluesselfeld.getName(), "Art");
    EXPECT_EQ(schluesselfeld.getIndexListe(), std::vector<int>({1, -4, 1}));
}

TEST_F(Zustand, VorgabeschluesselFuerEineGruppeOhneSchluessel) {
    state.setzeWert(RtInternalIdentifier("GBetrag", {1, 3, 1}, -2), "3,00", "3,00");
    state.vervollstaendige();
    const RtInternalIdentifier art("Art", {1, 3, 1}, -2);
    EXPECT_EQ(state.getWert(art), state.getVorgabewert("Art"));
    EXPECT_FALSE(state.getVorgabewert("Art").empty());
}

TEST_F(Zustand, VorgabeschluesselMitExternenFeldernWirdAusgeschlossen) {
    const RtExternalIdentifier extern_("/V/Text", {1, 1}, -2);
    state.setExterneFelder({&extern_});
    state.setzeWert(RtInternalIdentifier("GBetrag", {1, 3, 1}, -2), "3,00", "3,00");
    state.vervollstaendige();
    const RtInternalIdentifier art("Art", {1, 3, 1}, -2);
    EXPECT_FALSE(state.hatWert(art));
    EXPECT_TRUE(state.istAusgeschlossen(art, false));
    EXPECT_TRUE(state.istSchluesselVorkommen(art));
    // The enclosing group occurrence is excluded only in the strict sense.
    EXPECT_TRUE(state.istAusgeschlossen(RtInternalIdentifier("/V/G", {1, 3}, -2), true));
    EXPECT_FALSE(state.istAusgeschlossen(RtInternalIdentifier("/V/G", {1, 3}, -2), false));
}

TEST(UsbIndexInfo, NummerntNachErstemAuftretenUndErkenntWiederholung) {
    testsupport::TestDatenart datenart;
    UsbIndexInfo usb(&datenart.meta());
    usb.registriereWert(RtInternalIdentifier("Nr", {1}, 1), "7");
    usb.registriereWert(RtInternalIdentifier("Nr", {1}, 2), "3");
    EXPECT_EQ(usb.getEintraege(), (std::map<int, int>{{1, 7}, {2, 3}}));
    EXPECT_EQ(usb.getInternenUsbIndex(RtInternalIdentifier("Nr", {1}, 2)), 2);
    EXPECT_EQ(usb.getExternenUsbIndex(RtInternalIdentifier("Nr", {1}, 2)), 2);
    EXPECT_EQ(usb.getUsbWertText(1), "7");
    EXPECT_EQ(usb.getUsbWertText(9), "0");
    EXPECT_FALSE(usb.hatFehlerhafteUsbIndexFelder());
    usb.registriereWert(RtInternalIdentifier("Nr", {1}, 3), "7");
    EXPECT_TRUE(usb.hatFehlerhafteUsbIndexFelder());
    EXPECT_THROW(usb.registriereWert(RtInternalIdentifier("Nr", {1}, 1), "x"), boost::bad_lexical_cast);
}

TEST_F(Zustand, FehlerhafteCodeerzeugung) {
    erwarteFehlerhafteCodeerzeugung([&] { state.setzeWert(RtInternalIdentifier("Art", {1}, -2), "A", "A"); });
    erwarteFehlerhafteCodeerzeugung([&] {
        state.getWert(mitSchluessel("Text", {1, 1}, SemanticIndexSpec(std::string("K"))));
    });
    erwarteFehlerhafteCodeerzeugung([&] {
        state.getSchluesselfeldVorkommen(mitSchluessel("Text", {-4, 1}, SemanticIndexSpec(std::string("K"))));
    });
    SchluesselRegister reg(&meta);
    erwarteFehlerhafteCodeerzeugung([&] { reg.getSchluesselfeldPfade("V/G"); });
    state.setzeWert(RtInternalIdentifier("Betrag", {1, 1}, -2), "1,00", "1,00");
    erwarteFehlerhafteCodeerzeugung([&] {
        state.getWert(RtInternalIdentifier("Betrag", {1, 1}, -2, "Spalte", SemanticIndexSpec()));
    });
    erwarteFehlerhafteCodeerzeugung([&] { state.getSchluesselWerte({"/V/G"}, {-2}); });
}

}  // namespace
