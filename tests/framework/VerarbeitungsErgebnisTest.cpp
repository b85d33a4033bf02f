#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/VerarbeitungsErgebnis.h"
#include "tests/framework/HostFixture.h"
#include "xarcapi/StandInObjects.h"

using namespace xarc::zuv2;

namespace {

using VerarbeitungsErgebnisTest = HostFixture;

void expectOnly(const ErgebnisEintrag& e, const std::string& ticket, const std::string& id,
                const std::string& text) {
    EXPECT_EQ(e.nutzdatenticket, ticket);
    EXPECT_EQ(e.fachlicheId, id);
    EXPECT_EQ(e.text, text);
    for (const std::string* other :
         {&e.feldidentifikator, &e.mehrfachzeilenindex, &e.lfdNrVordruck, &e.vordruckZeilennummer,
          &e.semantischerIndex, &e.untersachbereich, &e.privateKennnummer, &e.regelName}) {
        EXPECT_TRUE(other->empty());
    }
    EXPECT_TRUE(e.semantischeIndizes.empty());
}

TEST_F(VerarbeitungsErgebnisTest, StartsEmpty) {
    VerarbeitungsErgebnis ergebnis;
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(ergebnis.getAnzahlHinweise(), 0u);
    EXPECT_EQ(ergebnis.getTelenummer(), "");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");
    EXPECT_EQ(ergebnis.getRueckgabeText(), "");
}

TEST_F(VerarbeitungsErgebnisTest, AddFehlerMitTextFillsTicketIdAndText) {
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehlerMitText("", 10481, "Meldung");
    ergebnis.addFehlerMitText("T1", -5, "");
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 2u);
    expectOnly(ergebnis.getFehler(0), "", "10481", "Meldung");
    expectOnly(ergebnis.getFehler(1), "T1", "-5", "");
}

TEST_F(VerarbeitungsErgebnisTest, AddFehlerMitIdTakesTheHostsText) {
    xarcapi::Fehlertexte texte;
    texte.setText(10488, "Zu viele Bloecke");
    ProcessingContext context(nullptr, nullptr, &texte);
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehlerMitId("T101", 10488, &context);
    expectOnly(ergebnis.getFehler(0), "T101", "10488", "Zu viele Bloecke");
    EXPECT_EQ(texte.requests(), std::vector<int>{10488});
}

TEST_F(VerarbeitungsErgebnisTest, AddFehlerMitIdWithoutErrorTextsRecordsAnEmptyText) {
    ProcessingContext context(nullptr, nullptr, nullptr);
    VerarbeitungsErgebnis ergebnis;
    ergebnis.addFehlerMitId("T", 10488, &context);
    ergebnis.addFehlerMitId("T", 10489, nullptr);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 2u);
    expectOnly(ergebnis.getFehler(0), "T", "10488", "");
    EXPECT_EQ(linesAt(4).size(), 2u);
}

TEST_F(VerarbeitungsErgebnisTest, RecordsKeepTheirOrderAndOutOfRangeThrows) {
    VerarbeitungsErgebnis ergebnis;
    for (int i = 0; i < 3; ++i) {
        ergebnis.addFehlerMitText("alt", i, "");
    }
    ErgebnisEintrag neu("T", "/Abholung/Von", "", "", "", "", "", "", "", "10481", "Text");
    ergebnis.addFehler(neu);
    ergebnis.addHinweis(neu);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 4u);
    EXPECT_EQ(ergebnis.getFehler(3).feldidentifikator, "/Abholung/Von");
    EXPECT_EQ(ergebnis.getHinweis(0).text, "Text");
    for (auto access : {+[](const VerarbeitungsErgebnis& e) { e.getFehler(e.getAnzahlFehler()); },
                        +[](const VerarbeitungsErgebnis& e) { e.getHinweis(e.getAnzahlHinweise()); }}) {
        try {
            access(ergebnis);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
        }
    }
}

// The ten texts that both record constructors take in the same order.
std::vector<std::string> commonTexts(const ErgebnisEintrag& e) {
    return {e.nutzdatenticket,      e.feldidentifikator,
            e.mehrfachzeilenindex,  e.lfdNrVordruck,
            e.vordruckZeilennummer, e.untersachbereich,
            e.privateKennnummer,    e.regelName,
            e.fachlicheId,          e.text};
}

TEST_F(VerarbeitungsErgebnisTest, TheTwoRecordConstructorsFillOneFormOfTheSemanticIndex) {
    const std::vector<std::string> expected{"T", "F", "M", "L", "V", "U", "P", "R", "7", "X"};
    ErgebnisEintrag text("T", "F", "M", "L", "V", "1", "U", "P", "R", "7", "X");
    EXPECT_EQ(commonTexts(text), expected);
    EXPECT_EQ(text.semantischerIndex, "1");
    EXPECT_TRUE(text.semantischeIndizes.empty());
    ErgebnisEintrag named("T", "F", "M", "L", "V", ErgebnisEintrag::SemantischeIndizes{{"n", "w"}}, "U", "P",
                          "R", "7", "X");
    EXPECT_EQ(commonTexts(named), expected);
    EXPECT_EQ(named.semantischerIndex, "");
    EXPECT_EQ(named.semantischeIndizes, (ErgebnisEintrag::SemantischeIndizes{{"n", "w"}}));
}

}  // namespace
