/*
 * Checks the validation of assessment file numbers, their conversion between the displayed and the
 * internal form, and the tables and pattern translation used with them. check answers a numeric
 * id, the conversions answer a pair of value and error text, and an absent data object or an
 * unknown state abbreviation makes them throw. The later tests call the check-digit procedures,
 * the tax-office lists, the pseudo-pattern translation and the error-text lookup directly, so a
 * failure there can explain one in the verifier tests above.
 */
#include "rules/verifiers/EWAzVerifier.h"

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/RegexMatch.h"
#include "rules/verifiers/EWAzLandesdaten.h"
#include "rules/verifiers/PseudoMuster.h"
#include "rules/verifiers/UtilFehlerLookup.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace verifiertest {
namespace {

const std::string UNGUELTIG = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";
const std::string OHNE_DATEN = "Der Parameter IDefdatenSteuernummer ist nullptr.";

class EWAzTest : public ::testing::Test {
protected:
    // Only a reference is held here, while googletest builds a new fixture, and with it new
    // tax-number data, for each test.
    const EWAzVerifier& verifier = getEWAzVerifier();
    TestDefdatenSteuernummer daten;

    std::pair<std::string, std::string> intern(const std::string& wert) const {
        return verifier.convertToIntern(wert, &daten);
    }
};

TEST_F(EWAzTest, Pruefung) {
    const struct {
        const char* wert;
        int id;
    } faelle[] = {
        {"2801412345678901236", 0},  // procedure 1
        {"2801470000000000004", 0},  // procedure 1: 7 * 2 = 14 counts as 5
        {"2801470000000000005", 1603},
        {"9102412345678901233", 0},  // procedure 0
        {"2313412345678901231", 0},  // procedure 2
        {"510151231567899", 0},      // procedure 4, 1 at position 8
        {"510151233567897", 0},      // 3 at position 8
        {"1113012345673", 0},        // procedure 3: the tax-number check
        {"1113012345670", 1603},
        {"2171012345674", 0},
        {"2171000112349", 0},  // "SH" 001 and 898 pass
        {"2171089812341", 0},
        {"2171000012349", 1601},
        {"2171089912341", 1601},
        {"2171412345678901236", 1601},  // "SH" values have 13 digits
        {"510151212567899", 1601},      // "NW": 2 at position 8
        {"1210412345678901236", 1601},  // no state 12
        {"9102012345678", 1601},        // "BY" values have 19 digits
        {"28014123456789012a6", 1601},
        {"", 1601},
        {"5", 1601},
        {"9103412345678901233", 1602},  // between the listed 9102 and 9104
        {"2801512345678901236", 1606},
        {"2801412345678901230", 1603},
        // Read as "NW" and "BY" by the first digit, but under a prefix
        // without list: 1602.
        {"590151231567899", 1602},
        {"540151231567899", 1602},
        {"9902412345678901233", 1602},
        {"051151231567899", 1602},
        {"0910412345678901233", 1602},
    };
    // 0 means accepted. The ids separate the reasons: 1601 for a wrong form, 1602 for an office
    // number that is not listed, 1603 for a wrong check digit. 1606 comes from the fifth digit, 5
    // instead of the 4 in the accepted 2801412345678901236. Positions in the table count from 0,
    // so position 8 of 510151231567899 is the 1 before 567899.
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier.check(fall.wert, &daten), fall.id) << fall.wert;
    }
}

// The number and the displayed value are ones that other tests accept, so only the null pointer
// can cause the error.
TEST_F(EWAzTest, OhneDatenWirftJedeOperation) {
    EXPECT_EQ(fehlerTextVon<std::invalid_argument>([&] { verifier.check("1113012345673", nullptr); }),
              OHNE_DATEN);
    EXPECT_EQ(
        fehlerTextVon<std::invalid_argument>([&] { verifier.convertToIntern("13-123-45673@BE", nullptr); }),
        OHNE_DATEN);
    EXPECT_EQ(fehlerTextVon<std::invalid_argument>(
                  [&] { verifier.convertToOberflaeche("1113012345673", nullptr); }),
              OHNE_DATEN);
}

// The internal form is put together from 11 for the state, 13 for the office, an inserted 0 and
// the remaining 12345673.
TEST_F(EWAzTest, TrennzeichenZaehlenNicht) {
    for (const char* anzeige :
         {"13-123-45673@BE", "13 123 45673@BE", "13.123.45673@BE", "13/123/45673@BE", "1312345673@BE"}) {
        EXPECT_EQ(intern(anzeige), std::make_pair(std::string("1113012345673"), std::string())) << anzeige;
    }
}

// In layout A the 17 displayed digits 101 and 23456789012345 become 9, 101, 4 and 23456789012345,
// 19 digits in all. The conversion only rearranges and does not look up the office: 9101 is
// accepted here although the list for prefix 91 starts at 9102.
TEST_F(EWAzTest, JedesLayoutMitSeinenAlternativen) {
    const struct {
        const char* anzeige;
        const char* intern;
    } faelle[] = {
        {"101-234-5678-901-234-5@BY", "9101423456789012345"},  // A
        {"101-234-912-3456-789-0@BY", "9101423491234567890"},  // A, second
        {"13-123-4567-890-123-1@NI", "2313412345678901231"},   // B
        {"13-123-912-3456-789-0@NI", "2313412391234567890"},   // B, second
        {"01-123-9-456789-012-3@BW", "2801412394567890123"},   // C
        {"01-123-4567-890-123-6@BW", "2801412345678901236"},   // C, second
        {"01-123-7-45678-9012-3@BW", "2801412374567890123"},   // C, third
        {"13-123-45673@BE", "1113012345673"},                  // D
        {"01-123-4567-890-123-6@HE", "2601412345678901236"},   // E
        {"01-123-7-45678-9012-3@HE", "2601412374567890123"},   // E, second
        {"101-123-1-56789-9@NW", "510151231567899"},           // F
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(intern(fall.anzeige), std::make_pair(std::string(fall.intern), std::string()))
            << fall.anzeige;
    }
}

// A value that fits no layout comes back unchanged beside the error text. The last one, BE, is a
// known abbreviation with no number in front, so it ends here and not in the exception of the next
// test.
TEST_F(EWAzTest, UngueltigeAnzeige) {
    for (const char* anzeige :
         {"", "13-123-45673@", "13-123-4567@BE", "13--123-45673@BE", "01-123-8-456789-012-3@BW", "BE"}) {
        EXPECT_EQ(intern(anzeige), std::make_pair(std::string(anzeige), UNGUELTIG)) << anzeige;
    }
}

TEST_F(EWAzTest, UnbekanntesKuerzelWirft) {
    // "ZZ" is unknown to the data, "XX" to the state table; without "@"
    // the whole value is the abbreviation.
    for (const char* kuerzel : {"ZZ", "XX"}) {
        EXPECT_EQ(
            fehlerTextVon<std::invalid_argument>([&] { intern(std::string("13-123-45673@") + kuerzel); }),
            std::string("Das übergebene Bundeslandkürzel \"") + kuerzel + "\" ist nicht gültig.");
    }
    EXPECT_EQ(fehlerTextVon<std::invalid_argument>([&] { intern("1312345673"); }),
              "Das übergebene Bundeslandkürzel \"1312345673\" ist nicht gültig.");
}

// The result carries neither separators nor the abbreviation. Unlike convertToIntern, this
// direction wants a valid number: with the check digit 0 instead of 3 the input comes back
// unchanged with an error text.
TEST_F(EWAzTest, ZurOberflaeche) {
    // "NW": 15 digits become the last three tax-office digits and the ten
    // after the kind digit.
    EXPECT_EQ(verifier.convertToOberflaeche("510151231567899", &daten),
              std::make_pair(std::string("1011231567899"), std::string()));
    EXPECT_EQ(verifier.convertToOberflaeche("1113012345673", &daten),
              std::make_pair(std::string("1312345673"), std::string()));
    EXPECT_EQ(verifier.convertToOberflaeche("1113012345670", &daten),
              std::make_pair(std::string("1113012345670"),
                             "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + UNGUELTIG));
}

// The procedures work on the number without its fifth digit: 2801412345678901236 becomes
// 280112345678901236, which has 18 digits. A length that is too large, zero or negative must give
// false, not an access outside the string.
TEST(EWAzVerfahrenTest, KurzeOderFremdeZiffernfolgenSindUngueltig) {
    const struct {
        const char* ziffern;
        int laenge;
        int verfahren;
    } faelle[] = {
        {"123", 18, 0},                 // shorter than the weights
        {"280112345678901236", 19, 1},  // shorter than laenge
        {"28011234567890123x", 18, 1},  // the check digit no digit
        {"2801123456789012a6", 18, 2},  // a weighted position no digit
        {"280112345678901236", 0, 1},
        {"51011231567899", -3, 4},
    };
    for (const auto& fall : faelle) {
        EXPECT_FALSE(EWAzVerifier::pruefeVerfahren(fall.ziffern, fall.laenge, fall.verfahren))
            << fall.ziffern;
    }
    // The same digits as in two rows above, now with their true length, so those rows fail by the
    // length alone.
    EXPECT_TRUE(EWAzVerifier::pruefeVerfahren("280112345678901236", 18, 1));
    EXPECT_EQ(fehlerText([] { EWAzVerifier::pruefeVerfahren("1113012345673", 12, 3); }),
              "Es wird kein Prüfziffernverfahren mit der Bezeichnung \"3\" unterstützt.");
}

TEST(EWAzVerfahrenTest, JedesVerfahrenNimmtGenauEinePruefziffer) {
    // The standard fixes the output of mt19937 for a given seed, so each run tests the same
    // digits.
    std::mt19937 zufall(15);
    for (const auto& [verfahren, laenge] : {std::pair{0, 18}, {1, 18}, {2, 18}, {4, 14}}) {
        for (int n = 0; n < 200; ++n) {
            std::string ziffern;
            // One place is left for the check digit: 17 random digits for length 18, 13 for length
            // 14. Of the ten endings tried next exactly one may pass; none or two would mean a
            // broken remainder rule.
            for (int i = 0; i < laenge - 1; ++i) {
                ziffern += static_cast<char>('0' + zufall() % 10);
            }
            int angenommen = 0;
            for (char pz = '0'; pz <= '9'; ++pz) {
                angenommen += EWAzVerifier::pruefeVerfahren(ziffern + pz, laenge, verfahren) ? 1 : 0;
            }
            EXPECT_EQ(angenommen, 1) << verfahren << " " << ziffern;
        }
    }
}

TEST(FinanzamtslistenTest, EndenDerListen) {
    const struct {
        int praefix;
        int erste;
        int letzte;
    } faelle[] = {
        {10, 1010, 1060}, {11, 1100, 1199}, {21, 2171, 2192}, {22, 2216, 2216}, {23, 2313, 2388},
        {24, 2457, 2477}, {26, 2601, 2660}, {27, 2701, 2744}, {28, 2801, 2899}, {30, 3046, 3098},
        {31, 3102, 3119}, {32, 3202, 3239}, {40, 4072, 4098}, {41, 4151, 4198}, {51, 5101, 5183},
        {52, 5201, 5283}, {53, 5301, 5384}, {56, 5600, 5600}, {91, 9102, 9198}, {92, 9201, 9259},
    };
    for (const auto& fall : faelle) {
        const std::set<int> nummern = getFinanzamtsnummern(fall.praefix);
        EXPECT_EQ(*nummern.begin(), fall.erste) << fall.praefix;
        EXPECT_EQ(*nummern.rbegin(), fall.letzte) << fall.praefix;
        // Two lookups must give the same pointer, so the list is not built anew for each call.
        EXPECT_EQ(findeFinanzamtsliste(fall.praefix), findeFinanzamtsliste(fall.praefix));
        EXPECT_EQ(*findeFinanzamtsliste(fall.praefix), nummern);
    }
    // Gaps inside the ranges of one list.
    const std::set<int> bayern = getFinanzamtsnummern(91);
    for (int luecke : {9103, 9116, 9118, 9128, 9150, 9197}) {
        EXPECT_EQ(bayern.count(luecke), 0u) << luecke;
    }
    // 1100 to 1199 spans 100 numbers, so four inside the range are not listed.
    EXPECT_EQ(getFinanzamtsnummern(11).size(), 96u);
    // For an unknown prefix one function answers nullptr and the other throws; callers must handle
    // the one they use.
    EXPECT_EQ(findeFinanzamtsliste(54), nullptr);
    EXPECT_EQ(fehlerTextVon<std::invalid_argument>([] { getFinanzamtsnummern(54); }),
              "Die übergebene Bundeslandnummer \"54\" ist nicht gültig");
    std::set<int> bereich;
    addNummernBereich(bereich, 7, 9);
    EXPECT_EQ(bereich, (std::set<int>{7, 8, 9}));
}

TEST(PseudoMusterTest, UebersetzungUndAlternativen) {
    // Z stands for a digit, B for a capital letter and the hyphen for at most one separator, which
    // may be missing. The bar splits whole alternatives, so 1234 fails although it begins with a
    // match for ZZ. The second argument equals the pattern's length, here and in the call below.
    const Regex muster = translatePseudoRegex("ZZ|ZZZ-B@9", 10);
    for (const auto& [wert, passt] : {std::pair<std::string, bool>{"12", true},
                                      {"123/A@9", true},
                                      {"123A@9", true},
                                      {"123--A@9", false},
                                      {"1234", false},
                                      {"123 a@9", false}}) {
        RegexMatch match(muster, wert);
        EXPECT_EQ(match.matchesWhole(), passt) << wert;
    }
    EXPECT_EQ(fehlerTextVon<std::domain_error>([] { translatePseudoRegex("ZZ?Z", 4); }),
              "Unhandled character in pseudo-regex encountered: '?'");
}

// Both conditions for cutting a prefix are tested apart: the text for 401 has a colon but does not
// begin with Feld, the one for 705 begins with Feld but has no colon, and both stay whole. The
// $<fieldName>$ placeholder is returned unfilled.
TEST(UtilFehlerLookupTest, FeldpraefixFaelltWeg) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertext("ungueltigesEinheitswertAktenzeichen", 1601), UNGUELTIG);
    EXPECT_EQ(
        lookup.getFehlertext("ungueltigeIBAN", 602),
        "Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im SARVEK-Verfahren nicht unterstützt.");
    // Only texts that begin with "Feld" and hold a colon lose a prefix.
    EXPECT_EQ(lookup.getFehlertext("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    EXPECT_EQ(
        lookup.getFehlertext("testIDNummer", 705),
        "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    // 0 is the id that check gives for an accepted number, and it has no text.
    EXPECT_EQ(lookup.getFehlertext("ungueltigesEinheitswertAktenzeichen", 0), "");
}

}  // namespace
}  // namespace verifiertest
