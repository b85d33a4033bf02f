/*
 * Pins the error ids, conversions and exceptions of the tax number verifier and its two federal
 * relatives. Each test gets its own TestDefdatenSteuernummer, bends a part of it where needed and
 * passes it to the verifier by pointer. Expected results take three forms: an id from check(), a
 * pair of value and error text from the conversions, or the message of an exception when the data
 * themselves are unusable.
 */
#include "rules/verifiers/SteuernummerVerifier.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/BundessteuernummerVerifier.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace verifiertest {
namespace {

// The placeholder for the field name stays in the expected text; the verifier returns the template
// unfilled.
const std::string UNGUELTIG = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string KEINE_DEFDATEN =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! (IMetafeld::convert)";

class SteuernummerTest : public ::testing::Test {
protected:
    const SteuernummerVerifier& verifier = getSteuernummerVerifier();
    // Built anew for each test, so changes to formats, procedures or patterns do not leak into the
    // next one.
    TestDefdatenSteuernummer daten;

    int check(const std::string& wert) const { return verifier.check(wert, &daten); }
};

// With the factors for 10 the digit products of 1010035061084 add up to 95; 95 mod 11 is 7, and 11
// - 7 gives the last digit 4. Ending in 0 instead, the number yields 1005. 1010000023457 adds up
// to 48 and rightly ends in 7, so its 1003 comes from the district alone.
TEST_F(SteuernummerTest, PruefungNachDenDatenDesLandes) {
    const struct {
        const char* wert;
        int id;
    } faelle[] = {
        {"1010035061084", 0},     // 11er-Verfahren (Saarland)
        {"2801000426714", 0},     // 2er-Verfahren
        {"2701064611318", 0},     // modifiziertes 11er-Verfahren
        {"5101074162363", 0},     // 11er-Verfahren-NRW
        {"2313027606159", 0},     // negative patterns that do not match
        {"1010135061084", 1001},  // fifth digit not 0
        {"101003506108", 1001},
        {"10100350610844", 1001},
        {"1010035061084 ", 1001},
        {"1010O35061084", 1001},
        {"", 1001},
        {"1040035061084", 1002},  // tax office unknown to the data
        {"1010000023457", 1003},  // district 000, check digit fits
        {"2313012399993", 1004},  // first negative pattern
        {"2313012300008", 1004},  // second negative pattern
        {"1010035061080", 1005},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(check(fall.wert), fall.id) << fall.wert;
    }
}

// 9999 is no known tax office, yet the first number passes: 13 digits with a 0 in fifth place are
// enough here. The two federal verifiers accept even free text without data.
TEST_F(SteuernummerTest, OhneDatenZaehltNurDieBundesform) {
    EXPECT_EQ(verifier.check("9999035061080", nullptr), 0);
    EXPECT_EQ(verifier.check("1010135061084", nullptr), 1001);
    EXPECT_EQ(getBundessteuernummerVerifier().check("kein Wert", nullptr), 0);
    EXPECT_EQ(getBundesfinanzamtsnummerVerifier().check("kein Wert", nullptr), 0);
}

// The number itself is valid, so the 1005 comes from the name alone: an unknown procedure counts
// as a failed check digit and does not throw.
TEST_F(SteuernummerTest, UnbekannterVerfahrensnameGibt1005) {
    daten.verfahren.at(10).name = "12er-Verfahren";
    EXPECT_EQ(check("1010035061084"), 1005);
}

TEST_F(SteuernummerTest, FaktorlisteNichtZwoelfWirft) {
    daten.verfahren.at(10).faktoren.pop_back();
    EXPECT_EQ(
        fehlerText([&] { check("1010035061084"); }),
        "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
}

TEST_F(SteuernummerTest, MehrAlsZwoelfSummandenWirftStattZuLesen) {
    // The procedure for 28 has exactly 12 summands, so this adds a single one too many. An empty
    // list is fine, as the 11er procedures show.
    daten.verfahren.at(28).summanden.resize(13, 1);
    EXPECT_EQ(
        fehlerText([&] { check("2801000426714"); }),
        "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat mehr als die erwarteten 12 Eintraege.");
}

TEST_F(SteuernummerTest, BezirksstellenAusserhalbDerGrenzenWerdenGemeldet) {
    // Seven digits lie between the fixed fifth digit and the check digit. A district of 8 would
    // reach into the check digit.
    for (int stellen : {-1, 8}) {
        daten.formate.at(10).bezirk = stellen;
        EXPECT_EQ(fehlerText([&] { check("1010035061084"); }),
                  "Das Steuernummernformat der Landesnummer 10 hat ungueltige Stellenzahlen.");
    }
}

TEST_F(SteuernummerTest, BezirkOhneStellenIstNieNull) {
    // The same number gives 1003 with a three-digit district. Without district digits there is
    // nothing to compare with 000, and the distinction number takes all seven places.
    daten.formate.at(10).bezirk = 0;
    daten.formate.at(10).unterscheidung = 7;
    EXPECT_EQ(check("1010000023457"), 0);
}

class NegativmusterTest : public SteuernummerTest {
protected:
    // Replaces the patterns of Landesnummer 10. The data have none for it, so operator[] creates
    // the entry on first use, where at() would throw.
    void setzeMuster(std::initializer_list<const char*> muster) {
        daten.negativmuster[10].clear();
        for (const char* text : muster) {
            daten.negativmuster[10].emplace_back(text, "");
        }
    }
};

TEST_F(NegativmusterTest, ZweiPassendeMusterGebenEinmal1004) {
    setzeMuster({"1010.*", "[0-9]{13}"});
    EXPECT_EQ(check("1010035061084"), 1004);
}

TEST_F(NegativmusterTest, FehlerhaftesMusterWirftVorDerPruefziffer) {
    // The first pattern does not match, so the broken second one is reached. The number below ends
    // in a wrong check digit, and the exception instead of 1005 shows that the patterns come
    // first.
    setzeMuster({"99.*", "10[0-9"});
    const std::string text = "Das Negativmuster \"10[0-9\" hat eine ungueltige Syntax.";
    EXPECT_EQ(fehlerText([&] { check("1010035061080"); }), text);
    // Remembered as faulty: the error comes again.
    EXPECT_EQ(fehlerText([&] { check("1010035061084"); }), text);
}

TEST_F(NegativmusterTest, FehlerhaftesMusterNachEinemTrefferWirftNicht) {
    // The order matters: the first pattern already matches, so the broken one behind it is not
    // evaluated.
    setzeMuster({"1010.*", "10[0-9"});
    EXPECT_EQ(check("1010035061084"), 1004);
}

TEST_F(NegativmusterTest, FehlerBeimVergleichIstKeinNichtTreffer) {
    // The limit of one match step makes the matching itself fail. NO_START_OPT keeps the library
    // from noticing beforehand that the number has no "x" and reporting a plain mismatch. The
    // failure is expected with the same text as a syntax error.
    setzeMuster({"(*NO_START_OPT)(*LIMIT_MATCH=1)(\\d+)+x"});
    EXPECT_EQ(fehlerText([&] { check("1010035061084"); }),
              "Das Negativmuster \"(*NO_START_OPT)(*LIMIT_MATCH=1)(\\d+)+x\" hat eine ungueltige Syntax.");
}

TEST_F(SteuernummerTest, NachOberflaecheUndZurueck) {
    // 2, 3 and 4 digits with "/" after the first two blocks.
    daten.finanzaemter.insert(2812);
    // Twelve zero factors make the sum 0 whatever the digits, so the made-up number for 28 passes
    // with its last digit 0. Conversion to the display form needs a valid number.
    daten.verfahren.at(28) = TestVerfahren("11er-Verfahren", std::vector<int>(12, 0));
    // The part after "@" is the Landesnummer. 12/345/67890 with 28 becomes 2812, the fixed 0, 345
    // and 67890. For 10 the leading 0 of 010 is the prefix and is dropped; for 91 only the 9 goes
    // in front of 101.
    const struct {
        const char* anzeige;
        const char* intern;
    } faelle[] = {
        {"12/345/67890@28", "2812034567890"},
        {"010/350/61084@10", "1010035061084"},  // fixed prefix digit
        {"101/378/80895@91", "9101037880895"},  // Landesnummer 9 and three tax-office digits
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier.convertToIntern(fall.anzeige, &daten),
                  std::make_pair(std::string(fall.intern), std::string()))
            << fall.anzeige;
        EXPECT_EQ(verifier.convertToOberflaeche(fall.intern, &daten),
                  std::make_pair(std::string(fall.anzeige), std::string()))
            << fall.intern;
    }
}

TEST_F(SteuernummerTest, UngueltigeAnzeigeGibtDenWertMitDerVorlage) {
    // 201 does not fit 91 because the office digits must start with the second digit of the
    // Landesnummer. An "@" with nothing usable behind it gives the template, whereas a missing "@"
    // throws.
    for (const char* anzeige : {"12/345/67890@", "12/345/67890@x", "12/345/67890@ 28", "12-345-67890@28",
                                "12/345/6789@28", "201/378/80895@91", "12/345/67890@2@28"}) {
        EXPECT_EQ(verifier.convertToIntern(anzeige, &daten), std::make_pair(std::string(anzeige), UNGUELTIG))
            << anzeige;
    }
}

TEST_F(SteuernummerTest, FalscheStellenzahlenGebenKeineFalschLangeBundesform) {
    const std::string anzeige = "12/345/67890@28";
    for (auto verbiege : std::vector<std::function<void(TestFormat&)>>{
             [](TestFormat& f) { f.finanzamt = 5; }, [](TestFormat& f) { f.finanzamt = -1; },
             [](TestFormat& f) { f.unterscheidung = -4; }, [](TestFormat& f) { f.unterscheidung = 5; },
             [](TestFormat& f) { f.finanzamt = 1; }}) {
        // Fresh data in each pass, so that only one width is wrong at a time.
        TestDefdatenSteuernummer verbogen;
        verbiege(verbogen.formate.at(28));
        EXPECT_EQ(verifier.convertToIntern(anzeige, &verbogen), std::make_pair(anzeige, UNGUELTIG));
    }
    // In this direction wrong widths throw, while convertToIntern reports them as an invalid
    // value.
    daten.formate.at(10).unterscheidung = 9;
    EXPECT_EQ(fehlerText([&] { verifier.convertToOberflaeche("1010035061084", &daten); }),
              "Das Steuernummernformat der Landesnummer 10 hat ungueltige Stellenzahlen.");
}

// 77 has no format in the test data, so the lookup there throws out_of_range, and the verifier
// must not turn that into an error text.
TEST_F(SteuernummerTest, FehlerDerDatenBeimKonvertieren) {
    // A separator that is no valid pattern: the Regex error becomes the template.
    daten.formate.at(28).trenner1 = "(";
    EXPECT_EQ(verifier.convertToIntern("12(345/67890@28", &daten).second, UNGUELTIG);
    // Anything else the data throw passes through.
    EXPECT_THROW(verifier.convertToIntern("12/345/67890@77", &daten), std::out_of_range);
}

// Unlike check(), which falls back to the bare form, the conversions cannot work without data.
TEST_F(SteuernummerTest, KonvertierungOhneDatenOderOhneAtWirft) {
    EXPECT_EQ(fehlerText([&] { verifier.convertToIntern("12/345/67890@28", nullptr); }), KEINE_DEFDATEN);
    EXPECT_EQ(fehlerText([&] { verifier.convertToOberflaeche("1010035061084", nullptr); }), KEINE_DEFDATEN);
    EXPECT_EQ(
        fehlerText([&] { verifier.convertToIntern("12/345/67890", &daten); }),
        "Der uebergebene String \"12/345/67890\" muss neben der Steuernummer in Oberflaechendarstellung, "
        "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
}

TEST_F(SteuernummerTest, NurGueltigeWerdenZurOberflaecheKonvertiert) {
    EXPECT_EQ(
        verifier.convertToOberflaeche("1010035061080", &daten),
        std::make_pair(std::string("1010035061080"), std::string("Konvertiere nur gültige Steuernummmern.")));
    EXPECT_EQ(verifier.getFehlertext("1010035061080", &daten), UNGUELTIG);
    EXPECT_EQ(verifier.getFehlertext("1010035061084", &daten), "");
}

// Addresses are compared, not contents. A separate format object with equal values must lead to
// the same Regex, so the cache cannot depend on the identity of the format; 51 has other widths
// and needs its own.
TEST_F(SteuernummerTest, LandesmusterKommtAusDemCache) {
    const Regex& erstes = verifier.getLandesMuster(daten.formate.at(28));
    EXPECT_EQ(&verifier.getLandesMuster(TestFormat("", 2, 3, 4)), &erstes);
    EXPECT_NE(&verifier.getLandesMuster(daten.formate.at(51)), &erstes);
}

// The digit products of 9116012345688 add up to 135; 135 mod 11 is 3, and 11 - 3 gives the last
// digit 8. Office 9116 is not among the known ones and still passes. Each failure yields the same
// 301.
TEST_F(SteuernummerTest, Bundessteuernummer) {
    const BundessteuernummerVerifier& bund = getBundessteuernummerVerifier();
    const struct {
        const char* wert;
        int id;
    } faelle[] = {
        {"9116012345688", 0},   {"9116012345680", 301}, {"9116112345688", 301},
        {"911601234568", 301},  {"9101037880895", 301},  // a valid tax number, but not 91160
        {"9116000045688", 301},                          // district 000
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(bund.check(fall.wert, &daten), fall.id) << fall.wert;
    }
    EXPECT_EQ(bund.convertToIntern("x@91", &daten), std::make_pair(std::string("x@91"), std::string()));
}

// 201 stands for a wrong form, 202 for four digits that name no known office.
TEST_F(SteuernummerTest, Bundesfinanzamtsnummer) {
    const BundesfinanzamtsnummerVerifier& amt = getBundesfinanzamtsnummerVerifier();
    const struct {
        const char* wert;
        int id;
    } faelle[] = {{"1010", 0}, {"9999", 202}, {"101", 201}, {"10100", 201}, {"10a0", 201}, {"", 201}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(amt.check(fall.wert, &daten), fall.id) << fall.wert;
    }
    EXPECT_EQ(amt.convertToOberflaeche("1010", &daten), std::make_pair(std::string("1010"), std::string()));
}

}  // namespace
}  // namespace verifiertest
