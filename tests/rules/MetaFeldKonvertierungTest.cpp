/*
 * Checks how a MetaFeld validates, converts and transforms values when the caller passes
 * parameters along with a key to getWertParams, or a text to konvertiere. Most fields are looked
 * up by name in a TestDatenart; the tax-number field is built by hand around a fake format, so
 * that its answers are known. Parameters travel as a vector of boost::any, which makes the exact
 * stored type part of the contract. Refusals are compared by message through fehlerText, or by
 * exception type alone.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/DarstellungsInformation.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/interfaces/FormalUngueltigException.h"
#include "rules/interfaces/IDefdatenSteuernummer.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/values/DarstellungsKonverter.h"
#include "tests/rules/FehlerText.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using testsupport::TestDatenart;

namespace {

// Tax-number data that no check reads: the fake format below only asks
// whether there are any.
class KeineDefdaten : public IDefdatenSteuernummer {
public:
    // Throws instead of returning a dummy, so a check that starts to consult the tax data shows up
    // as an exception rather than as a result from made-up values.
    const SteuernummerFormat& getSteuernummerFormat(int) const override {
        throw std::logic_error("not asked");
    }
    bool isFinanzamtBekannt(int) const override { throw std::logic_error("not asked"); }
    const SteuernummerPruefverfahren& getPruefverfahren(int, int, int) const override {
        throw std::logic_error("not asked");
    }
    const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int) const override {
        throw std::logic_error("not asked");
    }
    bool isLaenderkuerzelBekannt(const std::string&) const override { throw std::logic_error("not asked"); }
};

// A tax-number format: one number is valid, in either form, and only with
// tax data; the display form is the number with a "/" after the first four
// digits.
class FakeSteuernummerFormat : public IFormatDefinition {
public:
    // Kept in internal form, without the slash, because checkValue strips the slash from its input
    // before it compares.
    static constexpr char GUELTIG[] = "2181508150";

    // Returns 0 for a valid value. Both conditions must hold: "2181/508150" loses its slash and
    // matches, but without tax data in the context even that number is reported as an error.
    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung*) const override {
        if (kontext.getZusatzObjekt() != nullptr && ohneTrenner(kontext.getWert()) == GUELTIG) {
            return 0;
        }
        return reportFormatError("ungueltigeSteuernummer", "Steuernummer falsch", kontext);
    }
    const boost::any& getProperty(const std::string& key) const override {
        // Static because the method returns a reference, which must stay valid after the call. A
        // key other than "Feldtyp" gets the empty value.
        static const boost::any typ = std::string("Steuernummer");
        static const boost::any leer;
        return key == "Feldtyp" ? typ : leer;
    }
    int getTypeId() const override { return FORMAT_VORDEFINIERT; }
    // With toDisplay, "2181508150" is cut after four characters and becomes "2181/508150". The
    // value needs at least four characters, since substr(4) throws std::out_of_range on a shorter
    // one.
    std::string convertValue(const std::string& value, const DarstellungsKonverter&, bool toDisplay,
                             const IDefdatenSteuernummer*) const override {
        if (toDisplay) {
            return value.substr(0, 4) + "/" + value.substr(4);
        }
        return ohneTrenner(value);
    }
    int compareValues(const std::string&, const std::string&) const override { return 0; }

private:
    // Takes its argument by value, so the caller's text stays as it is. std::remove only moves the
    // kept characters forward; erase then cuts off the tail left behind.
    static std::string ohneTrenner(std::string wert) {
        wert.erase(std::remove(wert.begin(), wert.end(), '/'), wert.end());
        return wert;
    }
};

// The values are matched to the members by position, so a member inserted in the middle of
// FeldDeskriptor shifts those after it. The path "/V/StNr2" reappears in the error messages
// expected below.
FeldDeskriptor steuernummerSatz() {
    return FeldDeskriptor{8,       0,       nullptr, 0,  nullptr, "StNr2", "/V/StNr2", 1,      false, 6,
                          nullptr, "",      "",      "", false,   "",      false,      false,  "",    "",
                          false,   nullptr, false,   0,  0,       nullptr, 0,          nullptr};
}

DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> eintraege) {
    DarstellungsInformation info;
    for (const auto& [key, wert] : eintraege) {
        info.putLeer(key, wert);
    }
    return info;
}

// Wraps each value with the type it has at the call. Texts therefore have to be written as
// std::string("..."), because a bare literal would not be stored as a std::string.
std::vector<boost::any> parameter(std::initializer_list<boost::any> werte) {
    return std::vector<boost::any>(werte);
}

}  // namespace

class MetaFeldKonvertierungTest : public ::testing::Test {
protected:
    TestDatenart test;
    // Declared after test because it is built with a pointer to that Datenart: members are
    // constructed in order of declaration and destroyed in reverse. The format is handed over as a
    // unique_ptr, so ownership leaves the fixture.
    MetaFeld steuernummer{&test.datenart(), steuernummerSatz(), std::make_unique<FakeSteuernummerFormat>()};
    KeineDefdaten defdaten;

    // The name must exist in the test Datenart, as the result is dereferenced without a check.
    const IMetaFeld& feld(const std::string& name) const { return *test.datenart().getMetaFeld(name); }
    // Takes the list by value so that a call can pass a temporary or {} and getWertParams still
    // receives a named vector.
    boost::any validiere(const IMetaFeld& f, std::vector<boost::any> params) const {
        return f.getWertParams("Validierung", params);
    }
};

TEST_F(MetaFeldKonvertierungTest, Validierung) {
    // With an empty list there is no value to check, and the error names the key instead of a
    // field.
    EXPECT_EQ(fehlerText([this] { validiere(feld("Betrag"), {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    EXPECT_TRUE(boost::any_cast<bool>(validiere(feld("Betrag"), parameter({std::string("12,5")}))));
    EXPECT_EQ(fehlerText([this] { validiere(feld("Betrag"), parameter({std::string("abc")})); }),
              "Der Wert 'abc' ist fuer das Feld '/V/Betrag' nicht gueltig.");
    // The first entry has to be a std::string. An int fails in the cast, before any question of
    // whether 1 would be a valid amount.
    EXPECT_THROW(validiere(feld("Betrag"), parameter({1})), boost::bad_any_cast);
    // The second entry is the place of the tax data and is cast even for a field that is no tax
    // number.
    EXPECT_THROW(validiere(feld("Betrag"), parameter({std::string("1"), 1})), boost::bad_any_cast);
}

TEST_F(MetaFeldKonvertierungTest, SteuernummerMitUndOhneSteuerdaten) {
    // Without tax data the check is skipped, whatever the value.
    const boost::any ohne = validiere(steuernummer, parameter({std::string("keine Nummer")}));
    // A skipped check answers with a ValidType and a passed one with a bool, so a caller has to
    // tell the two types apart before casting.
    EXPECT_EQ(boost::any_cast<ValidType>(ohne), VALID_TYPE_UEBERSPRUNGEN);
    // Declared as a pointer to the interface because boost::any keeps the static type and any_cast
    // needs an exact match; &defdaten alone would be stored as a KeineDefdaten*.
    const IDefdatenSteuernummer* mit = &defdaten;
    EXPECT_TRUE(boost::any_cast<bool>(
        validiere(steuernummer, parameter({std::string(FakeSteuernummerFormat::GUELTIG), mit}))));
    // With tax data present the check does run, and "123" is not the one valid number.
    EXPECT_EQ(fehlerText([&] {
                  validiere(steuernummer, parameter({std::string("123"), mit}));
              }),
              "Der Wert '123' ist fuer das Feld '/V/StNr2' nicht gueltig.");

    // Back to internal form the converted number is the answer.
    EXPECT_EQ(steuernummer.konvertiere("2181/508150", nullptr, false, &defdaten),
              FakeSteuernummerFormat::GUELTIG);
    EXPECT_EQ(steuernummer.konvertiere(FakeSteuernummerFormat::GUELTIG, nullptr, true, &defdaten),
              "2181/508150");
    // The text that converted above is refused without tax data: konvertiere does not skip the
    // check in the way "Validierung" does.
    EXPECT_THROW(steuernummer.konvertiere("2181/508150", nullptr, false, nullptr), FormalUngueltigException);
    EXPECT_TRUE(MetaFeld::benoetigtDefdatenSteuernummer("Bundessteuernummer"));
    EXPECT_FALSE(MetaFeld::benoetigtDefdatenSteuernummer("IBAN"));
}

TEST_F(MetaFeldKonvertierungTest, KonvertiereMitZeilenumbruch) {
    // Toward display, the carriage return is dropped and the line feed kept.
    EXPECT_EQ(feld("Text").konvertiere("a\r\nb", nullptr, true, nullptr), "a\nb");
    // An empty text comes back empty instead of being refused, although the field's minimum length
    // is 2.
    EXPECT_EQ(feld("Text").konvertiere("", nullptr, false, nullptr), "");
    // One x, a line break and 25 y exceed the field's maximum length of 20. The message expected
    // below quotes the value with its line break already reduced to "\n".
    const std::string zuLang = "x\r\n" + std::string(25, 'y');
    try {
        feld("Text").konvertiere(zuLang, nullptr, false, nullptr);
        // Reached only if konvertiere accepts the value; without this line the test would then
        // pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const FormalUngueltigException& fehler) {
        const std::string text = fehler.what();
        const std::string anfang = "Der Wert 'x\n" + std::string(25, 'y') +
                                   "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ";
        EXPECT_EQ(text.substr(0, anfang.size()), anfang);
        // Something has to follow the colon. Only the fixed beginning is compared word for word,
        // which is why fehlerText is not used here.
        EXPECT_GT(text.size(), anfang.size());
    }
    // A field without conversion returns the value byte for byte.
    EXPECT_EQ(feld("Roh").konvertiere("a\r\nb" + std::string(60, 'z'), nullptr, false, nullptr),
              "a\r\nb" + std::string(60, 'z'));
    // The display information converts: enumerations to their display
    // texts, numbers by the display separator.
    const DarstellungsInformation punkt = darstellung({{"DezimalTrenner", "."}});
    EXPECT_EQ(feld("Betrag").konvertiere("12,5", &punkt, true, nullptr), "12.5");
    EXPECT_EQ(feld("Betrag").konvertiere("12.5", &punkt, false, nullptr), "12,5");
    // Toward display the input must be in internal form, with a decimal comma, so "12.5" is
    // refused.
    EXPECT_THROW(feld("Betrag").konvertiere("12.5", nullptr, true, nullptr), FormalUngueltigException);
}

TEST_F(MetaFeldKonvertierungTest, WertTransformation) {
    // Held in a variable of exactly this pointer type, since that is the type the second parameter
    // is expected to have.
    const IMetaFeld* ziel = &feld("GBetrag");
    const auto transformiere = [this](std::vector<boost::any> params) {
        return boost::any_cast<std::string>(feld("Betrag").getWertParams("WertTransformation", params));
    };
    const auto params = [ziel](const char* wert, const char* art, const char* text) {
        // The order is fixed: value, target field, kind of conversion, text for that kind, flag.
        // The source field is not in the list; it is the one getWertParams is called on.
        return parameter({std::string(wert), ziel, std::string(art), std::string(text), false});
    };
    EXPECT_EQ(transformiere(params("12,5", "NONE", "")), "12,5");
    // The constant replaces the source value: 12,5 is dropped and 7 comes back.
    EXPECT_EQ(transformiere(params("12,5", "KONSTANTE_ZUORDNUNG", "7")), "7");
    // The constant is checked against the target field, so an empty or non-numeric one is refused
    // with the target's path.
    EXPECT_EQ(fehlerText([&] { transformiere(params("12,5", "KONSTANTE_ZUORDNUNG", "")); }),
              "Der Wert '' ist fuer das Zielfeld '/V/G/Betrag' nicht gueltig.");
    EXPECT_EQ(fehlerText([&] { transformiere(params("12,5", "KONSTANTE_ZUORDNUNG", "abc")); }),
              "Der Wert 'abc' ist fuer das Zielfeld '/V/G/Betrag' nicht gueltig.");
    EXPECT_EQ(fehlerText([&] { transformiere(params("12,5", "GIBTESNICHT", "")); }),
              "Die Konvertierungsart 'GIBTESNICHT' wird nicht unterstuetzt.");
    // This kind is known, unlike GIBTESNICHT, but cannot be applied to "12,5"; the message
    // therefore names value, source and target.
    EXPECT_EQ(
        fehlerText([&] { transformiere(params("12,5", "FOLGE_JAHR", "")); }),
        "Der Wert '12,5' kann nicht vom Quellfeld '/V/Betrag' ins Zielfeld '/V/G/Betrag' transformiert werden.");
    // One message covers both a list that is too short, here without the flag, and an entry of the
    // wrong type, here 5 in place of the target field.
    const std::string falscherTyp =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] "
        "beinhalten.";
    EXPECT_EQ(fehlerText([&] {
                  transformiere(parameter({std::string("1"), ziel, std::string("NONE"), std::string("")}));
              }),
              falscherTyp);
    EXPECT_EQ(
        fehlerText([&] {
            transformiere(parameter({std::string("1"), 5, std::string("NONE"), std::string(""), false}));
        }),
        falscherTyp);
}

TEST_F(MetaFeldKonvertierungTest, WertZuordnungUndAndereSchluessel) {
    using Zuordnung = std::map<std::string, std::string>;
    const IMetaFeld& offen = feld("Offen");
    // The result maps the path of each target field to the value it receives.
    EXPECT_EQ(
        boost::any_cast<Zuordnung>(offen.getWertParams("WertZuordnung", parameter({std::string("eins")}))),
        (Zuordnung{{"/W/Text", "Eins"}}));
    // Parameters after the first are not read.
    EXPECT_EQ(boost::any_cast<Zuordnung>(
                  offen.getWertParams("WertZuordnung", parameter({std::string("eins"), std::string("x")}))),
              (Zuordnung{{"/W/Text", "Eins"}}));
    // A value without an assignment gives an empty map, not an exception.
    EXPECT_TRUE(
        boost::any_cast<Zuordnung>(offen.getWertParams("WertZuordnung", parameter({std::string("zwei")})))
            .empty());
    EXPECT_THROW(offen.getWertParams("WertZuordnung", parameter({1})), boost::bad_any_cast);
    // This key takes no parameters and ignores those passed, even types that make "WertZuordnung"
    // throw.
    EXPECT_EQ(boost::any_cast<std::string>(offen.getWertParams("Feldtyp", parameter({1, 2}))),
              "NichtAbgeschlosseneEnumeration");
    EXPECT_THROW(offen.getWertParams("Unbekannt", {}), std::runtime_error);
}

TEST_F(MetaFeldKonvertierungTest, LaengenMitDarstellung) {
    const auto laenge = [this](const char* name, const char* key, std::vector<boost::any> params) {
        return boost::any_cast<int>(feld(name).getWertParams(key, params));
    };
    const DarstellungsInformation keine;
    // The lengths follow the display texts: "nein" gives the maximum of 4 and "ja" the minimum of
    // 2.
    const DarstellungsInformation jaNein = darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
    // A yes field has a single text, so the 9 characters of "Ankreuzen" are both minimum and
    // maximum.
    const DarstellungsInformation ankreuzen = darstellung({{"WertWahr", "Ankreuzen"}});
    const struct {
        const char* feld;
        // A reference, so the objects above must outlive the table.
        const DarstellungsInformation& info;
        int max;
        int min;
    } faelle[] = {
        {"JaNein", jaNein, 4, 2},
        {"JaNein", keine, 1, 1},
        {"Ja", keine, 1, 1},
        {"Ja", ankreuzen, 9, 9},
        {"Datum", keine, 10, 10},
        {"Zeitraum", keine, 21, 21},
        // Not a date or yes field: the field's own lengths.
        {"Betrag", jaNein, 8, 1},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(laenge(fall.feld, "MaxLaenge", parameter({fall.info})), fall.max) << fall.feld;
        EXPECT_EQ(laenge(fall.feld, "MinLaenge", parameter({fall.info})), fall.min) << fall.feld;
    }
    // The display information is optional; without it the one-character internal values count.
    EXPECT_EQ(laenge("JaNein", "MinLaenge", {}), 1);
    EXPECT_EQ(fehlerText([&] {
                  laenge("Datum", "MaxLaenge", parameter({keine, keine}));
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    // A wrong type is reported here with a message of its own, not as the bad_any_cast that
    // "Validierung" lets through.
    EXPECT_EQ(fehlerText([&] { laenge("Datum", "MaxLaenge", parameter({std::string("x")})); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST(MetaFeldQuelldatenart, PruefungMitPamoTexten) {
    // A take-over source checks with the procedure's own texts.
    const auto befund = [](bool quelldatenart) {
        // Built anew for each call, because the flag is set at construction. The field belongs to
        // this Datenart and is used only while it lives.
        const TestDatenart test(quelldatenart);
        // The cast is unchecked and relies on the object behind the interface being a MetaFeld.
        const auto& feld = static_cast<const MetaFeld&>(*test.datenart().getMetaFeld("JaNein"));
        const DarstellungsKonverter konverter(',', DarstellungsInformation(), 2021);
        // "Q" is neither J nor N, so both calls report an error and differ only in the wording.
        return feld.pruefeWert("Q", konverter, nullptr);
    };
    EXPECT_EQ(
        befund(false),
        "'$/[]/JaNein[1]$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) oder 'N' (für Nein) eingetragen werden.");
    EXPECT_EQ(
        befund(true),
        "Der im Feld '$/[]/JaNein[1]$' enthaltene Wert darf nur 'J' (für Ja) oder 'N' (für Nein) sein.");
}
