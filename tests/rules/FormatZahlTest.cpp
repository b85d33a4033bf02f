/*
 * Tests the number format: which finding a value produces first, the exact message with its limits
 * and separators, the properties, and conversion and comparison. Most tests start from the
 * unrestricted record of frei() and change single members, so a failure can be traced to the
 * member changed. The table-driven cases pass through FormatPruefung::erwarte, which checks key,
 * text and silent mode together, while erwarteterText rebuilds the expected message from the
 * default templates. ErrorIdMatrix asks getFehlertext directly and so covers message choices
 * without needing a value that triggers them.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/base/DefaultFehlerLookup.h"
#include "rules/base/TextHelper.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

namespace {

// A record with everything allowed and nothing limited; the cases change
// what they test.
ZahlFormatSatz frei() {
    // The initialiser is positional: a member added to ZahlFormatSatz or moved within it shifts
    // the values here. -1 stands for "not set" in the numeric members, which is different from 0:
    // with vorkommastellen 0 even the value 1 has too many digits before the separator.
    return ZahlFormatSatz{true, true, true, -1, -1, -1, -1, -1, -1, -1, false, "", ""};
}

// Takes a plain function pointer, so just lambdas without captures can be passed. The change is
// made to a fresh copy, and cases cannot influence one another.
ZahlFormatSatz mit(void (*aendere)(ZahlFormatSatz&)) {
    ZahlFormatSatz satz = frei();
    aendere(satz);
    return satz;
}

// Key and fehlerId are separate because one key can belong to several messages: zahlIstNull comes
// with 15 for fields without a sign and 16 for fields with one, and
// zahlFalscheAnzahlNachkommastellen with 2 for a fixed number of decimals and 4 for a range.
struct Fall {
    const char* name;
    ZahlFormatSatz satz;
    const char* trenner;  // display decimal separator
    const char* wert;
    const char* key;  // "" for a valid value
    int fehlerId;     // formal id of the text; 0 for none
};

// clang-format off
const Fall FAELLE[] = {
    {"Plus", frei(), ",", "+5", "zahlMitPlus", 8},
    {"PunktBeiKomma", frei(), ",", "5.0", "zahlHatUngueltigeZeichen", 5},
    {"Leerzeichen", frei(), ",", "1 000", "zahlHatUngueltigeZeichen", 5},
    {"KommaBeiPunkt", frei(), ".", "5,0", "zahlHatUngueltigeZeichen", 5},
    {"PunktBeiPunkt", frei(), ".", "5.0", "", 0},
    {"SechzehnStellen", mit([](ZahlFormatSatz& s) { s.maximumLaenge = 20; }), ",", "1234567890123456",
     "stelligkeitZuLang", 6},
    {"FuenfzehnStellenMitMinus", frei(), ",", "-123456789012345", "", 0},
    {"ZuWenigeNachkommastellen", mit([](ZahlFormatSatz& s) { s.vorzeichen = false; s.nachkommastellen = 2; }), ",",
     "12,5", "zahlFalscheAnzahlNachkommastellen", 2},
    {"OhneTrenner", mit([](ZahlFormatSatz& s) { s.vorzeichen = false; s.nachkommastellen = 2; }), ",", "12",
     "zahlOhneDezimalTrenner", 2},
    {"NegativOhneVorzeichen", mit([](ZahlFormatSatz& s) { s.vorzeichen = false; s.nachkommastellen = 2; }), ",",
     "-1,00", "zahlMitVorzeichen", 7},
    {"OptionalKeine", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; s.maxNachkommastellen = 2; }), ",", "12",
     "", 0},
    {"OptionalEine", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; s.maxNachkommastellen = 2; }), ",", "12,5",
     "", 0},
    {"OptionalZwei", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; s.maxNachkommastellen = 2; }), ",", "12,50",
     "", 0},
    {"OptionalDrei", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; s.maxNachkommastellen = 2; }), ",",
     "12,505", "zahlFalscheAnzahlNachkommastellen", 4},
    {"NachkommaFrei", frei(), ",", "3,14159", "", 0},
    {"TrennerOhneNachkomma", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; }), ",", "3,1",
     "zahlHatDezimalTrenner", 9},
    {"BereichPasst", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 1; s.maxNachkommastellen = 3; }), ",", "1,25",
     "", 0},
    {"BereichZuKurz", mit([](ZahlFormatSatz& s) { s.nachkommastellen = 2; s.maxNachkommastellen = 3; }), ",", "1,2",
     "zahlFalscheAnzahlNachkommastellen", 4},
    {"NullMitMinus", frei(), ",", "-0", "zahlNullEnthaeltVorzeichen", 10},
    {"NullMitMinusNullVerboten", mit([](ZahlFormatSatz& s) { s.nullErlaubt = false; }), ",", "-0", "zahlIstNull", 16},
    {"GeldNegativeNull", mit([](ZahlFormatSatz& s) {
         // For money the forbidden zero takes precedence over the forbidden sign: "-0,00" breaks
         // both rules and is reported as zero.
         s.vorzeichen = false; s.nullErlaubt = false; s.geldBetrag = true; s.nachkommastellen = 2; }), ",", "-0,00",
     "zahlIstNull", 15},
    {"ZahlNegativeNull", mit([](ZahlFormatSatz& s) {
         // The same value and limits without geldBetrag give the other order: the sign is reported
         // first, as message 7, and the zero is not mentioned.
         s.vorzeichen = false; s.nullErlaubt = false; s.nachkommastellen = 2; }), ",", "-0,00",
     "zahlMitVorzeichen", 7},
    {"ZuvieleVorkommastellen", mit([](ZahlFormatSatz& s) { s.vorkommastellen = 3; }), ",", "1234,5",
     "zahlZuvieleVorkommastellen", 12},
    {"VorkommastellenMitMinus", mit([](ZahlFormatSatz& s) { s.vorkommastellen = 3; }), ",", "-123,5", "", 0},
    {"VorkommastellenNull", mit([](ZahlFormatSatz& s) { s.vorkommastellen = 0; }), ",", "1",
     "zahlZuvieleVorkommastellen", 12},
    {"NullKommaNullEins", mit([](ZahlFormatSatz& s) { s.fuehrendeNullen = false; }), ",", "0,01", "", 0},
    {"MinusNullKommaFuenf", mit([](ZahlFormatSatz& s) { s.fuehrendeNullen = false; }), ",", "-0,5", "", 0},
    {"FuehrendeNullen", mit([](ZahlFormatSatz& s) { s.fuehrendeNullen = false; }), ",", "007",
     "zahlHatFuehrendeNullen", 17},
    {"FuehrendeNullenMitMinus", mit([](ZahlFormatSatz& s) { s.fuehrendeNullen = false; }), ",", "-07",
     "zahlHatFuehrendeNullen", 17},
    {"DoppelNullIstNull", mit([](ZahlFormatSatz& s) { s.fuehrendeNullen = false; s.nullErlaubt = false; }), ",", "00",
     "zahlIstNull", 16},
    {"ZuKurz", mit([](ZahlFormatSatz& s) { s.minimumLaenge = 3; }), ",", "12", "zahlZuKurz", 18},
    {"ZuLang", mit([](ZahlFormatSatz& s) { s.maximumLaenge = 4; }), ",", "12345", "zahlZuLang", 19},
    {"ZuKlein", mit([](ZahlFormatSatz& s) { s.minimumWert = "0.5"; }), ",", "0,4", "zahlZuKlein", 20},
    {"Minimum", mit([](ZahlFormatSatz& s) { s.minimumWert = "0.5"; }), ",", "0,5", "", 0},
    {"ZuGross", mit([](ZahlFormatSatz& s) { s.maximumWert = "10"; }), ",", "10,01", "zahlZuGross", 21},
};
// clang-format on

class FormatZahlCheck : public ::testing::TestWithParam<Fall> {};

// The template of an id filled with what the cases' records give.
std::string erwarteterText(const Fall& fall, const FormatPruefung& pruefung) {
    // For a valid case the id is 0, and the lookup has to return an empty text for it, since
    // erwarte compares the result with the "" that text() gives when there is no finding.
    std::string text = getDefaultFehlerLookup().getFormalenFehlertext(fall.fehlerId);
    // Read from the converter and not from the case, so setzeDarstellung must have run before this
    // function is called.
    const char trenner = pruefung.getKonverter().getDezimalTrenner();
    // The message names the character that is not allowed, the counterpart of the display
    // separator: with a decimal point it warns of commas, otherwise of points.
    text = replaceAll(text, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    text = replaceAll(text, "<decimalSeparator>", std::string(1, trenner));
    // Filled for exactly two decimals, so that a pattern reads "0,00"; any other number of
    // decimals leaves the placeholder empty.
    text = replaceAll(text, "<zeros>", fall.satz.nachkommastellen == 2 ? "00" : "");
    text = replaceAll(text, "<numberOfDecimalPlaces>", std::to_string(fall.satz.nachkommastellen));
    text = replaceAll(text, "<maxNumberOfDecimalPlaces>", std::to_string(fall.satz.maxNachkommastellen));
    text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", std::to_string(fall.satz.vorkommastellen));
    text = replaceAll(text, "<minLength>", std::to_string(fall.satz.minimumLaenge));
    // The 15-digit limit names 15, whatever the field's own length.
    text =
        replaceAll(text, "<maxLength>", fall.fehlerId == 6 ? "15" : std::to_string(fall.satz.maximumLaenge));
    // The record holds its bounds with a point whatever the display uses. With a comma as
    // separator the bound "0.5" appears in the message as "0,5".
    text = replaceAll(text, "<minValue>", replaceChar(fall.satz.minimumWert, '.', trenner));
    text = replaceAll(text, "<maxValue>", replaceChar(fall.satz.maximumWert, '.', trenner));
    return mitPfad(text);
}

}  // namespace

// The cases fix the order of the rules as much as the rules themselves. "-0" is a signed zero, but
// with zero forbidden it is reported as zero, and "00" is reported as zero before its leading
// zeros. The minus sign is not counted as a digit: "-123,5" fits three digits before the
// separator, and fifteen digits with a minus pass. Sixteen digits fail even where maximumLaenge
// allows 20. A single zero before the separator, as in "0,01", is not a leading zero.
TEST_P(FormatZahlCheck, ReportsTheFirstFinding) {
    const Fall& fall = GetParam();
    FormatPruefung pruefung;
    // Has to come before erwarteterText in the last line, which takes the separator from this
    // converter.
    pruefung.setzeDarstellung({{"DezimalTrenner", fall.trenner}});
    const FormatDefinitionZahl format(fall.satz);
    pruefung.erwarte(format, fall.wert, fall.key, erwarteterText(fall, pruefung));
}

INSTANTIATE_TEST_SUITE_P(Faelle, FormatZahlCheck, ::testing::ValuesIn(FAELLE), NachName());

// The table cases take their expected text from the same lookup as the templates, so a mistake in
// a template could pass there. The literals written out here would catch it.
TEST(FormatZahl, TextsAreCompleteWithSeparatorsAndValues) {
    FormatPruefung pruefung;
    pruefung.setzeDarstellung({{"DezimalTrenner", ","}});
    const FormatDefinitionZahl format(mit([](ZahlFormatSatz& s) { s.minimumWert = "0.5"; }));
    pruefung.pruefe(format, "0,4");
    EXPECT_EQ(pruefung.text(), "Der im Feld '$/A[1]/B$' eingegebene Wert muss größer oder gleich 0,5 sein.");
    // The last argument is the pamo flag. It changes the wording from an entered value
    // ("eingegebene") to a contained one ("enthaltene"), while the rule and the bound stay the
    // same.
    pruefung.pruefe(format, "0,4", false, true);
    EXPECT_EQ(pruefung.text(), "Der im Feld '$/A[1]/B$' enthaltene Wert muss größer oder gleich 0,5 sein.");

    // The record still allows a sign, so the message shows '-0,00' beside '0,00'. "12,5" has one
    // decimal instead of two.
    const FormatDefinitionZahl geld(mit([](ZahlFormatSatz& s) {
        s.geldBetrag = true;
        s.nachkommastellen = 2;
    }));
    pruefung.pruefe(geld, "12,5");
    EXPECT_EQ(pruefung.text(),
              "Feld '$/A[1]/B$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 "
              "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig.");
    // This format sets no length limit of its own, so the number 15 in the message comes from the
    // general digit limit.
    pruefung.pruefe(format, "1234567890123456");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/A[1]/B$' darf nur maximal 15 Stellen umfassen.");
}

// The record asks for at least 3 and at most 2 decimals, which no value can meet. The constructor
// accepts it, and the exception comes from a check that gets as far as counting decimals.
TEST(FormatZahl, AFaultyDecimalRangeSurfacesAtCheckTime) {
    const FormatDefinitionZahl format(mit([](ZahlFormatSatz& s) {
        s.nachkommastellen = 3;
        s.maxNachkommastellen = 2;
    }));
    FormatPruefung pruefung;
    // "12" ends at the missing separator with result 1 before the range is looked at; "1,234" has
    // a separator, reaches the range and throws.
    EXPECT_EQ(pruefung.pruefe(format, "12"), 1);  // the missing separator comes first
    EXPECT_THROW(pruefung.pruefe(format, "1,234"), std::runtime_error);
}

// The formal id of every finding, per field type, without and with sign.
TEST(FormatZahl, ErrorIdMatrix) {
    using F = ZahlFehler;
    // The position in this array is the column in the ids tables below, so a code inserted or
    // moved here requires the same change in all rows. Both dimensions and the loop bound are
    // fixed at 15.
    const F codes[] = {F::UNGUELTIGE_ZEICHEN,
                       F::ZU_LANG,
                       F::MIT_VORZEICHEN,
                       F::MIT_PLUS,
                       F::IST_NULL,
                       F::FUEHRENDE_NULLEN,
                       F::HAT_DEZIMALTRENNER,
                       F::OHNE_DEZIMALTRENNER,
                       F::ZUVIELE_VORKOMMASTELLEN,
                       F::FALSCHE_NACHKOMMASTELLEN,
                       F::NULL_MIT_VORZEICHEN,
                       F::ZU_KURZ,
                       F::ZU_KLEIN,
                       F::ZU_GROSS,
                       static_cast<F>(15)};  // outside the table
    // For plain numbers the message on invalid characters follows the decimals: 2 or 3 for a fixed
    // number, 1 for none, 4 for a range and 5 if nothing is set. Money distinguishes two decimals
    // from the rest, so the rows "ohne Cent" and "Geld N1" are identical.
    struct Zeile {
        const char* name;
        bool geld;
        int nachkomma;
        int maxNachkomma;
        // The columns cannot be derived from one another. For money with two decimals and a sign,
        // invalid characters give 35, but an unwanted separator and the code outside the table
        // give 34; without cents all three give 23.
        int ids[2][15];  // without, with sign; in the order of codes
    } const zeilen[] = {
        {"Zahl N2",
         false,
         2,
         -1,
         {{2, 19, 7, 7, 15, 17, 9, 2, 11, 2, 10, 18, 20, 21, 5},
          {3, 19, 7, 8, 16, 17, 9, 3, 12, 3, 10, 18, 20, 21, 5}}},
        {"Zahl N0",
         false,
         0,
         -1,
         {{1, 19, 7, 7, 15, 17, 9, 1, 13, 1, 10, 18, 20, 21, 5},
          {1, 19, 7, 8, 16, 17, 9, 1, 14, 1, 10, 18, 20, 21, 5}}},
        {"Zahl N1 M3",
         false,
         1,
         3,
         {{4, 19, 7, 7, 15, 17, 9, 4, 11, 4, 10, 18, 20, 21, 5},
          {4, 19, 7, 8, 16, 17, 9, 4, 12, 4, 10, 18, 20, 21, 5}}},
        {"Zahl frei",
         false,
         -1,
         -1,
         {{5, 19, 7, 7, 15, 17, 9, 5, 11, 5, 10, 18, 20, 21, 5},
          {5, 19, 7, 8, 16, 17, 9, 5, 12, 5, 10, 18, 20, 21, 5}}},
        {"mit Cent",
         true,
         2,
         -1,
         {{34, 43, 36, 36, 15, 41, 34, 34, 39, 34, 38, 42, 44, 45, 34},
          {35, 43, 36, 37, 16, 41, 34, 35, 40, 35, 38, 42, 44, 45, 34}}},
        {"ohne Cent",
         true,
         0,
         -1,
         {{22, 31, 24, 24, 15, 29, 22, 22, 27, 22, 26, 30, 32, 33, 22},
          {23, 31, 24, 25, 16, 29, 23, 23, 28, 23, 26, 30, 32, 33, 23}}},
        {"Geld N1",
         true,
         1,
         -1,
         {{22, 31, 24, 24, 15, 29, 22, 22, 27, 22, 26, 30, 32, 33, 22},
          {23, 31, 24, 25, 16, 29, 23, 23, 28, 23, 26, 30, 32, 33, 23}}},
    };
    for (const Zeile& zeile : zeilen) {
        for (int vorzeichen = 0; vorzeichen < 2; ++vorzeichen) {
            ZahlFormatSatz satz = frei();
            satz.vorzeichen = vorzeichen == 1;
            satz.geldBetrag = zeile.geld;
            satz.nachkommastellen = zeile.nachkomma;
            satz.maxNachkommastellen = zeile.maxNachkomma;
            // The limits 7, 3 and 12 and the two bounds differ from one another, so a message that
            // fills in the wrong one does not match. The bounds are written with a point and must
            // appear with the comma set below.
            satz.vorkommastellen = 7;
            satz.minimumLaenge = 3;
            satz.maximumLaenge = 12;
            satz.minimumWert = "1.5";
            satz.maximumWert = "99.5";
            const FormatDefinitionZahl format(satz);
            FormatPruefung pruefung;
            pruefung.setzeDarstellung({{"DezimalTrenner", ","}});
            // erwarteterText uses the record and the id of a case and ignores the other members,
            // so they can stay empty.
            const Fall fall{"", satz, ",", "", "", 0};
            for (int i = 0; i < 15; ++i) {
                Fall mitId = fall;
                mitId.fehlerId = zeile.ids[vorzeichen][i];
                // getFehlertext is asked for the message directly, so "x" merely fills the context
                // and is not judged. The streamed row name, sign and code tell which of the 210
                // combinations failed.
                EXPECT_EQ(format.getFehlertext(codes[i], pruefung.kontext("x")),
                          erwarteterText(mitId, pruefung))
                    << zeile.name << " Vorzeichen " << vorzeichen << " code " << static_cast<int>(codes[i]);
            }
        }
    }
}

TEST(FormatZahl, Properties) {
    const FormatDefinitionZahl zahl(mit([](ZahlFormatSatz& s) {
        // These two are other members than minimumLaenge and maximumLaenge, which limit the value
        // in the checks. The properties MinLaenge and MaxLaenge report the pair set here.
        s.minLaenge = 1;
        s.maxLaenge = 9;
        s.vorzeichen = false;
    }));
    EXPECT_EQ(zahl.getTypeId(), 0);
    EXPECT_EQ(boost::any_cast<std::string>(zahl.getProperty("Feldtyp")), "Zahl");
    // Members that are not set are reported in two ways: vorkommastellen -1 gives an empty any,
    // while both decimal properties turn -1 into 0. A caller must test the first with empty()
    // before casting.
    EXPECT_TRUE(zahl.getProperty("Vorkommastellen").empty());
    EXPECT_EQ(boost::any_cast<int>(zahl.getProperty("Nachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<int>(zahl.getProperty("MaxNachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<int>(zahl.getProperty("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(zahl.getProperty("MaxLaenge")), 9);
    EXPECT_FALSE(boost::any_cast<bool>(zahl.getProperty("Vorzeichen")));
    EXPECT_TRUE(boost::any_cast<bool>(zahl.getProperty("NullErlaubt")));
    EXPECT_TRUE(zahl.getProperty("Unbekannt").empty());
    EXPECT_FALSE(zahl.isVorzeichen());

    // With just a maximum of 3 set, the minimum number of decimals is reported as 0, not as -1.
    const FormatDefinitionZahl optional(mit([](ZahlFormatSatz& s) {
        s.vorkommastellen = 5;
        s.maxNachkommastellen = 3;
    }));
    EXPECT_EQ(boost::any_cast<int>(optional.getProperty("Vorkommastellen")), 5);
    EXPECT_EQ(boost::any_cast<int>(optional.getProperty("Nachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<int>(optional.getProperty("MaxNachkommastellen")), 3);

    // Exactly 0 decimals makes the type one without cents. The unset value -1 counts as money with
    // cents, so it must not be treated like 0 here.
    const struct {
        int nachkomma;
        const char* feldtyp;
    } geld[] = {{0, "GeldBetragOhneCent"}, {2, "GeldBetragMitCent"}, {-1, "GeldBetragMitCent"}};
    for (const auto& fall : geld) {
        ZahlFormatSatz satz = frei();
        satz.geldBetrag = true;
        satz.nachkommastellen = fall.nachkomma;
        EXPECT_EQ(boost::any_cast<std::string>(FormatDefinitionZahl(satz).getProperty("Feldtyp")),
                  fall.feldtyp);
    }
}

// The pattern has as many zeros after the separator as there are fixed decimals: 2 gives "0,00",
// and 0 gives "0" with no separator. If the display settings name no separator, the comma from the
// metadata is used.
TEST(FormatZahl, FormatTextShowsFixedDecimalsWithTheDisplaySeparator) {
    FakeMetaDataValidierung meta;
    const FormatDefinitionZahl zwei(mit([](ZahlFormatSatz& s) { s.nachkommastellen = 2; }));
    const FormatDefinitionZahl ganz(mit([](ZahlFormatSatz& s) { s.nachkommastellen = 0; }));
    DarstellungsInformation punkt;
    punkt.putLeer("DezimalTrenner", ".");
    EXPECT_EQ(zwei.getFormatText(&meta, DarstellungsInformation()), "0,00");
    EXPECT_EQ(zwei.getFormatText(&meta, punkt), "0.00");
    EXPECT_EQ(ganz.getFormatText(&meta, punkt), "0");
}

TEST(FormatZahl, ConvertsTheSeparatorOnlyWhenTheDisplaySetsOne) {
    FormatPruefung punkt;
    punkt.setzeDarstellung({{"DezimalTrenner", "."}});
    // Keeps the converter of the constructor, built from empty settings. It has a comma as
    // separator too, but since none was set explicitly, convertValue returns the value unchanged.
    FormatPruefung ohne;
    const FormatDefinitionZahl format(frei());
    // The flag true converts the stored comma to the display separator, and false in the next line
    // turns the display form back into the stored one. An empty value stays empty.
    EXPECT_EQ(format.convertValue("1,5", punkt.getKonverter(), true, nullptr), "1.5");
    EXPECT_EQ(format.convertValue("1.5", punkt.getKonverter(), false, nullptr), "1,5");
    EXPECT_EQ(format.convertValue("1,5", ohne.getKonverter(), true, nullptr), "1,5");
    EXPECT_EQ(format.convertValue("", punkt.getKonverter(), true, nullptr), "");
}

// As text "2,5" would come after "10", because 2 is greater than 1; the expected -1 shows that the
// numbers are compared. Comma and point are both read as the decimal separator and trailing zeros
// do not count, so "2,50" equals "2.5".
TEST(FormatZahl, ComparesByValue) {
    const FormatDefinitionZahl format(frei());
    EXPECT_EQ(format.compareValues("2,5", "10"), -1);
    EXPECT_EQ(format.compareValues("10", "2,5"), 1);
    EXPECT_EQ(format.compareValues("2,50", "2.5"), 0);
    // Two texts that are not numbers compare as equal, so a result of 0 does not prove that the
    // values are the same.
    EXPECT_EQ(format.compareValues("abc", "xyz"), 0);
}
