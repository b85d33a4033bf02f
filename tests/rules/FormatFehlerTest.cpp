#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/DefaultFehlerLookup.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

TEST(FormatFehler, SendsOneFormalFindingWithTheFieldAsAffected) {
    RecordingErgebnis ergebnis;
    FakeIdentifier feld("A/B");
    EXPECT_EQ(sendFormatError(&ergebnis, "stringZuLang", &feld, "Text", false), 1);
    ASSERT_EQ(ergebnis.befunde.size(), 1u);
    const Befund& befund = ergebnis.befunde.front();
    EXPECT_EQ(befund.kategorie, "formalePruefung");
    EXPECT_EQ(befund.fehlerKey, "stringZuLang");
    EXPECT_EQ(befund.feld, &feld);
    EXPECT_EQ(befund.text, "Text");
    EXPECT_EQ(befund.art, 1u);
    EXPECT_EQ(befund.betroffen, IErgebnis::FeldMenge{&feld});
    EXPECT_TRUE(befund.weitere1.empty());
    EXPECT_TRUE(befund.weitere2.empty());
}

TEST(FormatFehler, SilentModeSendsNothingButKeepsTheResult) {
    RecordingErgebnis ergebnis;
    FakeIdentifier feld("A/B");
    EXPECT_EQ(sendFormatError(&ergebnis, "stringZuLang", &feld, "Text", true), 1);
    EXPECT_EQ(sendFormatError(&ergebnis, "testIDNummer", &feld, "Text", true), 2);
    EXPECT_TRUE(ergebnis.befunde.empty());
    EXPECT_EQ(sendFormatError(&ergebnis, "testIDNummer", &feld, "Text", false), 2);
    EXPECT_EQ(ergebnis.befunde.size(), 1u);
}

TEST(FormatFehler, FillsTheFieldPathIntoTemplates) {
    FormatPruefung pruefung;
    const FormatCheckContext kontext = pruefung.kontext("x");
    EXPECT_EQ(getFeldName(kontext), PFAD);
    EXPECT_EQ(replaceFieldName("ohne Feld", kontext), "ohne Feld");
    EXPECT_EQ(replaceFieldName("'$<fieldName>$' und <fieldName>", kontext), "'$/A[1]/B$' und /A[1]/B");
    EXPECT_EQ(fillFieldErrorText("Wert $Feld.Wert$ in $Feld$", kontext), "Wert x in $/A[1]/B$");
}

TEST(FormatFehler, ReportFillsTheFieldAndUsesTheContextsSink) {
    FormatPruefung pruefung;
    EXPECT_EQ(reportFormatError("feldJaFalsch", "Feld '$<fieldName>$'", pruefung.kontext("x")), 1);
    ASSERT_EQ(pruefung.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(pruefung.text(), "Feld '$/A[1]/B$'");
    EXPECT_EQ(pruefung.ergebnis.befunde.front().feld, &pruefung.feld);
}

TEST(FormatFehler, PamoTextsReplaceOnlyTheirOwnIds) {
    EXPECT_EQ(getFormalFehlertext(15, true),
              "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.");
    EXPECT_EQ(getFormalFehlertext(15, false),
              "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.");
    EXPECT_EQ(getFormalFehlertext(17, true), getFormalFehlertext(17, false));
    EXPECT_EQ(getVerifierFehlertext("ungueltigeBundessteuernummer", 0, true),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
    EXPECT_EQ(getVerifierFehlertext("ungueltigeBundessteuernummer", 0, false), "");
    EXPECT_THROW(getFormalFehlertext(87, false), std::runtime_error);
}

TEST(FormatCheckContext, KeepsItsValuesAndCopiesMemberWise) {
    FormatPruefung pruefung;
    const FormatCheckContext kontext = pruefung.kontext("wert", true, true);
    FormatCheckContext kopie = kontext;
    kopie.setWert("anders");
    EXPECT_EQ(kontext.getWert(), "wert");
    EXPECT_EQ(kopie.getWert(), "anders");
    EXPECT_TRUE(kopie.isSilent());
    EXPECT_TRUE(kopie.isPamo());
    EXPECT_EQ(kopie.getIdentifier(), &pruefung.feld);
    EXPECT_EQ(kopie.getDaten(), &pruefung.daten);
    EXPECT_EQ(&kopie.getDarstellungsKonverter(), &pruefung.getKonverter());
    EXPECT_THROW(FormatCheckContext("x", nullptr, nullptr, false, nullptr, nullptr, nullptr, nullptr, false),
                 std::invalid_argument);
}

TEST(FormatCheckContext, WithoutDataThePathIsEmptyAndWithoutSinkNothingIsSent) {
    FormatPruefung pruefung;
    const FormatCheckContext kontext("x", &pruefung.feld, nullptr, false, &pruefung.getKonverter(), nullptr,
                                     nullptr, nullptr, false);
    EXPECT_EQ(replaceFieldName("'$<fieldName>$'", kontext), "'$$'");
    EXPECT_EQ(reportFormatError("stringZuLang", "t", kontext), 1);
}
