/*
 * Tests the predefined field types, such as IBAN, IDNr, EMail and Steuernummer, through the format
 * that the factory builds for a type name. The fixture's pruefe joins the fakes of FormatPruefung
 * with tax data in one context, runs checkValue and leaves the findings in pruefung, where the
 * tests read key and text. Display settings go through pruefung.setzeDarstellung, and pruefe
 * fetches the current converter on each call, so one format object can be checked under changing
 * settings.
 */
#include "rules/formats/FormatDefinitionVordefiniert.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/base/DarstellungsInformation.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/FormatTestFakes.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace verifiertest {
namespace {

using formattest::FormatPruefung;
using formattest::mitPfad;

// Still holds the placeholder, so it has to pass through mitPfad before it is compared with a
// reported text.
const char TEXT_604[] =
    "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
    "abweichenden Prüfziffer.";

// A format of the factory over the caller's tax data; pruefe checks one
// value and keeps the findings.
class FormatVordefiniertTest : public ::testing::Test {
protected:
    // Used for its fakes, converter and readers. Its own pruefe would pass a null pointer for the
    // tax data, which is why this fixture builds the context itself.
    FormatPruefung pruefung;
    TestDefdatenSteuernummer defdaten;

    // The record is a local that ends with this call while the format lives on, so the factory has
    // to take over what it needs before it returns.
    static std::unique_ptr<IFormatDefinition> format(const char* typ, int32_t min = -1, int32_t max = -1) {
        const VordefiniertFormatSatz satz{min, max, typ};
        return erzeugeFormatDefinition(FORMAT_ART_VORDEFINIERT, &satz, nullptr);
    }
    int pruefe(const IFormatDefinition& f, const std::string& wert, bool pamo = false) {
        pruefung.ergebnis.befunde.clear();
        const FormatCheckContext kontext(wert, &pruefung.feld, &pruefung.ergebnis, false,
                                         &pruefung.getKonverter(), &defdaten, &pruefung.validationLogger,
                                         &pruefung.daten, pamo);
        return f.checkValue(kontext, &pruefung.meta);
    }
};

// An IBAN is valid if its rearranged number leaves remainder 1 modulo 97. Raising the last account
// digit from 0 to 1 adds 1,000,000 there, because 1314 for DE and the check digits 89 follow it;
// that is 27 modulo 97, so the remainder becomes 28 and the check fails.
TEST_F(FormatVordefiniertTest, VerifierFehlerWerdenMitIhremTextGemeldet) {
    const auto iban = format("IBAN");
    EXPECT_EQ(pruefe(*iban, "DE89370400440532013000"), 0);
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
    EXPECT_EQ(pruefe(*iban, "DE89370400440532013001"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeIBAN");
    EXPECT_EQ(pruefung.text(), mitPfad(TEXT_604));
    EXPECT_EQ(pruefung.ergebnis.befunde.front().feld, &pruefung.feld);

    const auto idnr = format("IDNr");
    // A test number gets its own result, 2, where an invalid number gives 1; both leave a finding,
    // so callers must not treat 1 as the sole failure code.
    EXPECT_EQ(pruefe(*idnr, "01234567888"), 2);
    EXPECT_EQ(pruefung.key(), "testIDNummer");
    EXPECT_EQ(pruefung.text(),
              mitPfad("Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb "
                      "zugelassen."));
    EXPECT_EQ(pruefe(*idnr, "86095742710"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeIDNummer");
    EXPECT_EQ(pruefung.text(), mitPfad("Feld '$<fieldName>$': Ungültige Identifikationsnummer."));
}

TEST_F(FormatVordefiniertTest, DieLaengenGeltenNurFuerEMail) {
    const std::string adresse = "a@b.de";
    // The address has exactly 6 characters, so this passes at the lower bound and shows that it is
    // inclusive.
    EXPECT_EQ(pruefe(*format("EMail", 6, -1), adresse), 0);
    EXPECT_EQ(pruefe(*format("EMail", 7, -1), adresse), 1);
    EXPECT_EQ(pruefung.key(), "stringZuKurz");
    EXPECT_EQ(pruefung.text(), mitPfad("Das Feld '$<fieldName>$' muss mindestens 7 Zeichen enthalten."));
    // Minimum 6 is met and maximum 5 is exceeded by one, so the contradictory pair of bounds still
    // yields the message about the maximum.
    EXPECT_EQ(pruefe(*format("EMail", 6, 5), adresse), 1);
    EXPECT_EQ(pruefung.key(), "stringZuLang");
    EXPECT_EQ(pruefung.text(), mitPfad("Das Feld '$<fieldName>$' darf maximal 5 Zeichen enthalten."));
    // A maximum of 0 does not limit the length, otherwise the 6 characters would be too many.
    EXPECT_EQ(pruefe(*format("EMail", 0, 0), adresse), 0);
    // An invalid address is reported as such, before any length.
    EXPECT_EQ(pruefe(*format("EMail", 7, 5), "a@b"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeEmail");
    // Other types ignore the lengths.
    EXPECT_EQ(pruefe(*format("IBAN", 30, 5), "DE89370400440532013000"), 0);
}

// The same value "123" passes with the pamo flag and fails without it, so the flag skips this
// type's check. For an IBAN the flag changes neither the result nor the text.
TEST_F(FormatVordefiniertTest, PamoPrueftBundessteuernummernNichtAberIbans) {
    EXPECT_EQ(pruefe(*format("Bundessteuernummer"), "123", true), 0);
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
    EXPECT_EQ(pruefe(*format("Bundessteuernummer"), "123"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeBundessteuernummer");
    EXPECT_EQ(pruefe(*format("IBAN"), "DE89370400440532013001", true), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeIBAN");
    EXPECT_EQ(pruefung.text(), mitPfad(TEXT_604));
}

TEST_F(FormatVordefiniertTest, EineSteuernummerInAnzeigeformGehtDurchDieKonvertierung) {
    // With "j" the value is taken as the display form and converted back before the number is
    // checked. In the next cases 61084 passes, 61080 fails the number check, and 6108, one digit
    // short, already fails in the conversion; the last two share one key.
    pruefung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    const auto steuernummer = format("Steuernummer");
    EXPECT_EQ(pruefe(*steuernummer, "010/350/61084@10"), 0);
    EXPECT_EQ(pruefe(*steuernummer, "010/350/61080@10"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeSteuernummer");
    // A failed conversion is reported with its message.
    EXPECT_EQ(pruefe(*steuernummer, "010/350/6108@10"), 1);
    EXPECT_EQ(pruefung.key(), "ungueltigeSteuernummer");
    EXPECT_EQ(pruefung.text(),
              mitPfad("Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."));
    // With "n" nothing is converted: the display form is now checked as it stands and fails, while
    // the 13-digit stored form passes.
    pruefung.setzeDarstellung({{"KonvertiereSteuernummer", "n"}});
    EXPECT_EQ(pruefe(*steuernummer, "010/350/61084@10"), 1);
    EXPECT_EQ(pruefe(*steuernummer, "1010035061084"), 0);
}

// verifyValue takes no sink and returns a plain 0 or 1 in these cases: the test identification
// number, for which checkValue returns 2, gives 1 here. The country code needs the tax data; with
// a null pointer it is accepted instead of rejected.
TEST_F(FormatVordefiniertTest, VerifyValueMeldetNichts) {
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    const FormatDefinitionVordefiniert idnr(-1, -1, "IDNr");
    EXPECT_EQ(iban.verifyValue("DE89370400440532013000", nullptr), 0);
    EXPECT_EQ(iban.verifyValue("DE89370400440532013001", nullptr), 1);
    EXPECT_EQ(idnr.verifyValue("01234567888", nullptr), 1);
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "Laenderkuerzel").verifyValue("ZZ", &defdaten), 1);
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "Laenderkuerzel").verifyValue("ZZ", nullptr), 0);
    EXPECT_TRUE(pruefung.ergebnis.befunde.empty());
}

TEST_F(FormatVordefiniertTest, EigenschaftenKonvertierungUndVergleich) {
    const auto iban = format("IBAN", 3, 34);
    EXPECT_EQ(iban->getTypeId(), 6);
    // any_cast to a value type throws if the stored type differs, so these lines fix the type of a
    // property as well as its value. An unknown property name gives an empty any.
    EXPECT_EQ(boost::any_cast<int>(iban->getProperty("MinLaenge")), 3);
    EXPECT_EQ(boost::any_cast<int>(iban->getProperty("MaxLaenge")), 34);
    EXPECT_EQ(boost::any_cast<std::string>(iban->getProperty("Feldtyp")), "IBAN");
    EXPECT_TRUE(iban->getProperty("Muster").empty());
    EXPECT_EQ(iban->getFormatText(&pruefung.meta, DarstellungsInformation()), "");
    // getFeldtypName is called on the concrete class, so the cast relies on the factory having
    // built exactly that type.
    EXPECT_EQ(static_cast<const FormatDefinitionVordefiniert&>(*iban).getFeldtypName(), "IBAN");

    pruefung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    const auto steuernummer = format("Steuernummer");
    // The digits move between the forms: 10 from behind the @ comes first, 010 loses its leading
    // zero, and a 0 is put before 350, giving 10 10 0 350 61084. The flag true converts to the
    // display form, false back to the stored one.
    EXPECT_EQ(steuernummer->convertValue("1010035061084", pruefung.getKonverter(), true, &defdaten),
              "010/350/61084@10");
    EXPECT_EQ(steuernummer->convertValue("010/350/61084@10", pruefung.getKonverter(), false, &defdaten),
              "1010035061084");
    EXPECT_EQ(steuernummer->convertValue("", pruefung.getKonverter(), true, &defdaten), "");
    EXPECT_EQ(iban->convertValue("de89", pruefung.getKonverter(), true, &defdaten), "de89");

    // Letter case does not count, and the order is that of text: DE8 is a prefix of de89 and
    // therefore smaller, while DE9 is greater because 9 comes after 8 at the third character,
    // although 9 is less than 89 as a number.
    EXPECT_EQ(iban->compareValues("de89", "DE89"), 0);
    EXPECT_EQ(iban->compareValues("DE8", "de89"), -1);
    EXPECT_EQ(iban->compareValues("DE9", "de89"), 1);
}

// The factory does not validate the type name, so the error surfaces at the first check. Comparing
// values does not depend on a known type and works without an exception.
TEST_F(FormatVordefiniertTest, EinUnbekannterTypWirftBeimPruefen) {
    const auto unbekannt = format("bic");
    // ASSERT rather than EXPECT, because the following lines dereference the pointer.
    ASSERT_NE(unbekannt, nullptr);
    EXPECT_EQ(fehlerText([&] { pruefe(*unbekannt, "DEUTDEFF"); }), "Ungueltiger Vordefinierter Typ");
    EXPECT_EQ(fehlerText([&] { unbekannt->compareValues("a", "b"); }), "kein Fehler");
}

}  // namespace
}  // namespace verifiertest
