/*
 * Checks how a field value is carried over from a source field to a target field under a chosen
 * kind of conversion. A transformation is picked by the source's field type, and the meta data of
 * both fields supplies separators, decimals, lengths, formats and yes/no values. FeldStub provides
 * that meta data from a map, small builders fill it for each family of types, and uebertrage runs
 * one conversion from an empty output. The entry point apply handles constants and refuses kinds
 * the type does not allow before transform does the type's own work.
 */
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <functional>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/values/KonvertierungsArt.h"
#include "rules/values/WertTransformation.h"
#include "rules/values/WertTransformationen.h"

using namespace sarvekrules_42_0;

namespace {

// A field's meta data reduced to its properties and one assignment table.
class FeldStub : public IMetaFeld {
public:
    explicit FeldStub(std::map<std::string, boost::any> werte) : werte_(std::move(werte)) {}

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // A missing key yields an empty any and no exception, which lets a stub leave out properties
    // such as Format. The result refers into the stub, so the stub must outlive it.
    const boost::any& getWert(const std::string& key) const override {
        const auto it = werte_.find(key);
        return it == werte_.end() ? leer_ : it->second;
    }
    const std::string& getSbKzText(const std::vector<int>&, const std::string&) const override {
        return name_;
    }
    // Answers one question only, the assignment table named by the single parameter, and throws on
    // every other request so that an unexpected lookup shows up as a failure. A name without a
    // table makes at() throw std::out_of_range, which fehlerText does not catch.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key != "WertZuordnung" || params.size() != 1) {
            throw std::runtime_error("unerwartet");
        }
        return zuordnungen.at(boost::any_cast<std::string>(params[0]));
    }
    const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>&,
                                                              const std::string&) const override {
        return eintrag_;
    }
    // Hands the value back as it came, so a changed result in these tests stems from the
    // transformation and not from the field.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }

    // Public so that a test can fill in tables after the stub is built. The outer key is the
    // parameter given to getWertParams, the inner map leads from source value to target value.
    std::map<std::string, std::map<std::string, std::string>> zuordnungen;

private:
    std::map<std::string, boost::any> werte_;
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
    std::pair<std::string, std::string> eintrag_;
};

// boost::any gives a value back only under the exact type it was stored with. The texts are
// therefore wrapped in std::string, as a bare literal would be stored as something else, and the
// separator stays a char and the decimals stay int.
FeldStub zahlFeld(char trenner, int nachkommastellen = 2, int maxNachkommastellen = 2) {
    return FeldStub({{"Feldtyp", std::string("Zahl")},
                     {"Name", std::string("Betrag")},
                     {"DezimalTrenner", trenner},
                     {"Nachkommastellen", nachkommastellen},
                     {"MaxNachkommastellen", maxNachkommastellen}});
}

// The default length of 0 means no limit, so tests that do not cut can leave it out.
FeldStub textFeld(const std::string& typ, int maxLaenge = 0) {
    return FeldStub({{"Feldtyp", typ}, {"Name", std::string("Text")}, {"MaxLaenge", maxLaenge}});
}

// The format may be empty for types such as DATUM_MMJJ, whose layout follows from the type itself.
FeldStub datumFeld(const std::string& typ, const std::string& format) {
    return FeldStub({{"Feldtyp", typ}, {"Name", std::string("Datum")}, {"Format", format}});
}

FeldStub jaNeinFeld(const std::string& typ, const std::string& wahr, const std::string& falsch) {
    return FeldStub(
        {{"Feldtyp", typ}, {"Name", std::string("Schalter")}, {"WertWahr", wahr}, {"WertFalsch", falsch}});
}

// The transformation is looked up by the feldtyp argument and not by the stub's own Feldtyp, so
// callers must keep the two in step where it matters.
std::string uebertrage(const std::string& feldtyp, const std::string& wert,
                       const KonvertierungsInformation& info, const IMetaFeld& quelle,
                       const IMetaFeld& ziel) {
    std::string out;
    getWertTransformation(feldtyp).apply(out, wert, info, quelle, ziel);
    return out;
}

// Returns an empty text when nothing is thrown, so comparing with a real message fails in that
// case as well. Only std::runtime_error and its subclasses are caught; a std::invalid_argument
// passes through, which is why such cases use EXPECT_THROW.
std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "";
}

}  // namespace

// Names are read without regard to case, but blanks are not trimmed, as "RUNDEN " shows. An empty
// name is accepted and means NONE.
TEST(KonvertierungsArt, NamesAndOrders) {
    EXPECT_EQ(RUNDEN, parseKonvertierungsArt("runden"));
    EXPECT_EQ(NONE, parseKonvertierungsArt(""));
    EXPECT_EQ(RUNDEN_UND_VORZEICHEN_WECHSEL, parseKonvertierungsArt("Runden_und_Vorzeichen_Wechsel"));
    EXPECT_EQ(KONSTANTE_ZUORDNUNG, parseKonvertierungsArt("KONSTANTE_ZUORDNUNG"));
    EXPECT_EQ("Die Konvertierungsart 'RUNDEN ' wird nicht unterstuetzt.",
              fehlerText([] { parseKonvertierungsArt("RUNDEN "); }));
    // Goes through all twelve values, 0 to 11, to prove that name and value lead back to each
    // other. A new kind needs this bound raised, along with the 12 below that serves as the first
    // unknown value.
    for (int art = 0; art <= 11; ++art) {
        const auto k = static_cast<KonvertierungsArt>(art);
        EXPECT_EQ(k, parseKonvertierungsArt(konvertierungsArtToString(k)));
    }
    EXPECT_EQ("Unbekannte KovnertierungsArt.",
              fehlerText([] { konvertierungsArtToString(static_cast<KonvertierungsArt>(12)); }));

    // Building the information from a text alone selects the constant kind, whereas building it
    // from a kind leaves the constant empty.
    const KonvertierungsInformation konstante("X");
    EXPECT_EQ(KONSTANTE_ZUORDNUNG, konstante.getKonvertierungsArt());
    EXPECT_EQ("X", konstante.getKonstante());
    EXPECT_FALSE(konstante.getZusatzFlag());
    const KonvertierungsInformation nur(TRUNCATE);
    EXPECT_EQ("", nur.getKonstante());
}

// Comparing addresses shows that related types share one transformation object. The lookup
// respects case, so "zahl" is unknown although "Zahl" exists. The sets list kinds by their numeric
// value, which means that renumbering the enumeration breaks these expectations.
TEST(WertTransformation, ChosenByFieldTypeWithTheirKinds) {
    EXPECT_EQ(&getWertTransformation("Zahl"), &getWertTransformation("GeldBetragMitCent"));
    EXPECT_EQ(&getWertTransformation("String"), &getWertTransformation("NichtAbgeschlosseneEnumeration"));
    EXPECT_EQ(&getWertTransformation("IDNr"), &getWertTransformation("DATUM_MMJJ"));
    EXPECT_EQ("Der Feldtyp 'zahl' wird nicht unterstuetzt.",
              fehlerText([] { getWertTransformation("zahl"); }));
    EXPECT_EQ((std::set<int>{3, 10, 11}), getWertTransformation("String").getErlaubteKonvertierungsArten());
    EXPECT_EQ((std::set<int>{0, 1, 2, 4, 5, 6, 7, 11}),
              getWertTransformation("Zahl").getErlaubteKonvertierungsArten());
    EXPECT_EQ((std::set<int>{9, 10, 11}), getWertTransformation("Datum").getErlaubteKonvertierungsArten());
    EXPECT_EQ((std::set<int>{10, 11}),
              getWertTransformation("DatumBereich").getErlaubteKonvertierungsArten());
    EXPECT_EQ((std::set<int>{8, 10, 11}),
              getWertTransformation("Enumeration").getErlaubteKonvertierungsArten());
    EXPECT_EQ((std::set<int>{10, 11}), getWertTransformation("JaNein").getErlaubteKonvertierungsArten());
}

// A constant replaces the value whatever the source holds, even an empty text for a date range.
// TRUNCATE is a real kind but not one for numbers, so the entry refuses it and names the field. A
// null field is reported as std::invalid_argument.
TEST(WertTransformation, EntryAnswersConstantsAndRejectsOtherKinds) {
    const FeldStub quelle = zahlFeld(',');
    const FeldStub ziel = zahlFeld(',');
    EXPECT_EQ("K", uebertrage("Zahl", "12", KonvertierungsInformation("K"), quelle, ziel));
    EXPECT_EQ("K", uebertrage("DatumBereich", "", KonvertierungsInformation("K"), textFeld("String"), ziel));
    EXPECT_EQ(
        "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'Betrag' nicht unterstuetzt\n",
        fehlerText([&] { uebertrage("Zahl", "12", KonvertierungsInformation(TRUNCATE), quelle, ziel); }));
    EXPECT_EQ("12,00", applyWertTransformation(getWertTransformation("Zahl"), "12",
                                               KonvertierungsInformation(NONE), &quelle, &ziel));
    EXPECT_THROW(applyWertTransformation(getWertTransformation("Zahl"), "12", KonvertierungsInformation(NONE),
                                         nullptr, &ziel),
                 std::invalid_argument);
}

// The plain rounding takes halves away from zero: 2,5 gives 3 and -2,5 gives -3. AUFRUNDEN goes
// towards the larger number, so -12,5 becomes -12. The combined kinds round first and change the
// sign afterwards: 12,1 rounds up to 13 and becomes -13, while the opposite order would give -12.
// With the extra flag a sign change that would end below zero yields zero, so 2,5 becomes 0,00 but
// -2,5 becomes 2,50.
TEST(WertTransformationZahl, RoundsAndChangesSigns) {
    const struct {
        const char* wert;
        KonvertierungsArt art;
        bool zusatz;
        const char* ergebnis;
    } faelle[] = {
        {"12,5", RUNDEN, false, "13,00"},
        {"12,5", ABRUNDEN, false, "12,00"},
        {"-12,5", AUFRUNDEN, false, "-12,00"},
        {"12,5", RUNDEN_UND_VORZEICHEN_WECHSEL, false, "-13,00"},
        {"12,1", AUFRUNDEN_UND_VORZEICHEN_WECHSEL, false, "-13,00"},
        {"12,9", ABRUNDEN_UND_VORZEICHEN_WECHSEL, false, "-12,00"},
        {"12,5", VORZEICHEN_WECHSEL, false, "-12,50"},
        {"2,5", RUNDEN, false, "3,00"},
        {"-2,5", RUNDEN, false, "-3,00"},
        {"-2,5", AUFRUNDEN, false, "-2,00"},
        {"2,5", VORZEICHEN_WECHSEL, true, "0,00"},
        {"-2,5", VORZEICHEN_WECHSEL, true, "2,50"},
        {"12", NONE, false, "12,00"},
        {"12,5", NONE, false, "12,50"},
    };
    const FeldStub feld = zahlFeld(',');
    for (const auto& f : faelle) {
        EXPECT_EQ(f.ergebnis,
                  uebertrage("Zahl", f.wert, KonvertierungsInformation(f.art, "", f.zusatz), feld, feld))
            << f.wert << " " << konvertierungsArtToString(f.art);
    }
}

// The value is read with the source's separator and written with the target's. Decimals are filled
// up to the target's count even if the kind is NONE.
TEST(WertTransformationZahl, WritesTheTargetsSeparatorAndDecimals) {
    const FeldStub komma = zahlFeld(',');
    const FeldStub punkt = zahlFeld('.');
    const KonvertierungsInformation none(NONE);
    EXPECT_EQ("12.00", uebertrage("Zahl", "12", none, punkt, punkt));
    EXPECT_EQ("12.50", uebertrage("Zahl", "12,5", none, komma, punkt));
    EXPECT_EQ("12,50", uebertrage("Zahl", "12.5", none, punkt, komma));
    EXPECT_EQ("13.00", uebertrage("Zahl", "12,5", KonvertierungsInformation(RUNDEN), komma, punkt));

    // Without decimals of its own the sign change keeps the source's
    // decimals, limited by the target, trailing zeros removed.
    const FeldStub ganz = zahlFeld(',', 0, 2);
    // The source has three decimals and the target admits two, so 12,345 is rounded to 12,35
    // rather than cut to 12,34.
    EXPECT_EQ("-12,35",
              uebertrage("Zahl", "12,345", KonvertierungsInformation(VORZEICHEN_WECHSEL), komma, ganz));
    EXPECT_EQ("-12,5",
              uebertrage("Zahl", "12,50", KonvertierungsInformation(VORZEICHEN_WECHSEL), komma, ganz));
    EXPECT_EQ("-12", uebertrage("Zahl", "12,00", KonvertierungsInformation(VORZEICHEN_WECHSEL), komma, ganz));
    // A target that is no number field takes no decimals.
    FeldStub text({{"Feldtyp", std::string("String")}, {"DezimalTrenner", ','}});
    EXPECT_EQ("13", uebertrage("Zahl", "12,5", KonvertierungsInformation(RUNDEN), komma, text));
}

TEST(WertTransformationZahl, InvalidNumbersAndKindsThrow) {
    const FeldStub feld = zahlFeld(',');
    // Twenty digits do not fit a fraction of 64-bit numbers.
    EXPECT_THROW(uebertrage("Zahl", "123456789012345678901", KonvertierungsInformation(RUNDEN), feld, feld),
                 std::runtime_error);
    EXPECT_THROW(uebertrage("Zahl", "123456789012345678901", KonvertierungsInformation(VORZEICHEN_WECHSEL),
                            feld, feld),
                 std::runtime_error);
    std::string out;
    // Calls transform directly, because apply would refuse these kinds earlier with a different
    // message. This one gives the kind as a number and not by name.
    for (KonvertierungsArt art : {TRUNCATE, WERTE_ZUORDNUNG, FOLGE_JAHR}) {
        EXPECT_EQ("Konvertierungsart '" + std::to_string(static_cast<int>(art)) +
                      "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.",
                  fehlerText([&] {
                      getWertTransformation("Zahl").transform(out, "1", KonvertierungsInformation(art), feld,
                                                              feld);
                  }));
    }
}

// The limit counts characters and not bytes. Three umlauts of two bytes each plus "ab" make five
// characters in eight bytes; cutting at five bytes would split the third umlaut.
TEST(WertTransformationString, TruncatesByCharacters) {
    const FeldStub quelle = textFeld("String");
    const KonvertierungsInformation kuerzen(TRUNCATE);
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // "ab" after \xBC would be read as part of it.
    EXPECT_EQ(
        "\xC3\xA4\xC3\xB6\xC3\xBC"
        "ab",
        uebertrage("String",
                   "\xC3\xA4\xC3\xB6\xC3\xBC"
                   "abcd",
                   kuerzen, quelle, textFeld("String", 5)));
    EXPECT_EQ("abc", uebertrage("String", "abc", kuerzen, quelle, textFeld("String", 5)));
    // No limit: nothing is cut.
    EXPECT_EQ("abcdef", uebertrage("String", "abcdef", kuerzen, quelle, textFeld("String", 0)));
    // Invalid UTF-8 is cut by bytes.
    EXPECT_EQ("ab\xFF", uebertrage("String", "ab\xFF\xFFxyz", kuerzen, quelle, textFeld("String", 3)));
    // Cutting is tied to the kind TRUNCATE: under NONE the text passes whole although the target
    // allows only two characters.
    EXPECT_EQ("abcdef",
              uebertrage("String", "abcdef", KonvertierungsInformation(NONE), quelle, textFeld("String", 2)));
}

TEST(WertTransformationDatum, WritesTheTargetFormat) {
    const FeldStub quelle = datumFeld("Datum", "TT.MM.JJJJ");
    const KonvertierungsInformation folgeJahr(FOLGE_JAHR);
    const KonvertierungsInformation none(NONE);
    // The following year is taken with the day kept where possible. 2021 has no 29 February, so
    // the result falls back to the 28th, and the all-zero date is passed on without being moved.
    EXPECT_EQ("28.02.2021",
              uebertrage("Datum", "29.02.2020", folgeJahr, quelle, datumFeld("Datum", "TT.MM.JJJJ")));
    EXPECT_EQ("15.03.2022",
              uebertrage("Datum", "15.03.2021", folgeJahr, quelle, datumFeld("Datum", "TT.MM.JJJJ")));
    EXPECT_EQ("00.00.0000",
              uebertrage("Datum", "00.00.0000", folgeJahr, quelle, datumFeld("Datum", "TT.MM.JJJJ")));
    // An empty format is enough here, since the target type alone fixes month and two-digit year.
    EXPECT_EQ("03.21", uebertrage("Datum", "15.03.2021", none, quelle, datumFeld("DATUM_MMJJ", "")));
    EXPECT_EQ("15.03.21", uebertrage("Datum", "15.03.2021", none, quelle, datumFeld("DATUM_TTMMJJ", "")));
    EXPECT_EQ("2021-03-15",
              uebertrage("Datum", "15.03.2021", none, quelle, datumFeld("Datum", "JJJJ-MM-TT")));
    // A target that is no date field receives the source's text as it stands.
    EXPECT_EQ("15.03.2021", uebertrage("Datum", "15.03.2021", none, quelle, datumFeld("String", "")));
    // The source format has no day while the target asks for one, and the conversion fails instead
    // of making one up.
    EXPECT_THROW(
        uebertrage("Datum", "03.2021", none, datumFeld("Datum", "MM.JJJJ"), datumFeld("Datum", "TT.MM.JJJJ")),
        std::exception);
}

// A range is split into two dates which are converted one by one and joined the way the target
// format is built. The second target has nothing between its halves, so 01.01.21 and 31.12.21 run
// together as "01.01.2131.12.21".
TEST(WertTransformationDatum, RangesConvertBothHalves) {
    const FeldStub quelle = datumFeld("DatumBereich", "TT.MM.JJJJ-TT.MM.JJJJ");
    const KonvertierungsInformation none(NONE);
    EXPECT_EQ("2021-01-01/2021-12-31", uebertrage("DatumBereich", "01.01.2021-31.12.2021", none, quelle,
                                                  datumFeld("DatumBereich", "JJJJ-MM-TT/JJJJ-MM-TT")));
    EXPECT_EQ("01.01.2131.12.21", uebertrage("DatumBereich", "01.01.2021-31.12.2021", none, quelle,
                                             datumFeld("DatumBereich", "TT.MM.JJTT.MM.JJ")));
    // With a target that is no range the value is not parsed at all, so even "x" gets through
    // unchanged.
    EXPECT_EQ("x", uebertrage("DatumBereich", "x", none, quelle, datumFeld("Datum", "TT.MM.JJJJ")));
}

TEST(WertTransformation, YesNoEnumerationAndPredefined) {
    const KonvertierungsInformation none(NONE);
    const FeldStub ja = jaNeinFeld("Ja", "X", "");
    // The source's true value is translated into the target's true value, "X" into "J", but only
    // for a JaNein target; the String target keeps "X" although it also defines WertWahr.
    EXPECT_EQ("J", uebertrage("Ja", "X", none, ja, jaNeinFeld("JaNein", "J", "N")));
    EXPECT_EQ("X", uebertrage("Ja", "X", none, ja, jaNeinFeld("String", "J", "N")));

    const FeldStub jaNein = jaNeinFeld("JaNein", "1", "2");
    const FeldStub ziel = jaNeinFeld("JaNein", "J", "N");
    EXPECT_EQ("J", uebertrage("JaNein", "1", none, jaNein, ziel));
    EXPECT_EQ("N", uebertrage("JaNein", "2", none, jaNein, ziel));
    // A value that is neither the source's true nor its false value is not an error and is passed
    // on.
    EXPECT_EQ("3", uebertrage("JaNein", "3", none, jaNein, ziel));
    // From JaNein to Ja nothing is translated, so "1" stays although the target's true value is
    // "J".
    EXPECT_EQ("1", uebertrage("JaNein", "1", none, jaNein, jaNeinFeld("Ja", "J", "")));

    FeldStub enumeration = textFeld("Enumeration");
    enumeration.zuordnungen["Text"] = {{"A", "Alpha"}};
    const KonvertierungsInformation zuordnung(WERTE_ZUORDNUNG);
    // The table applies only under WERTE_ZUORDNUNG and for a suitable target. "A" becomes "Alpha"
    // for a String field but stays "A" under NONE or for a Zahl field, and "B" has no entry and is
    // kept.
    EXPECT_EQ("Alpha", uebertrage("Enumeration", "A", zuordnung, enumeration, textFeld("String")));
    EXPECT_EQ("B", uebertrage("Enumeration", "B", zuordnung, enumeration, textFeld("Enumeration")));
    EXPECT_EQ("A", uebertrage("Enumeration", "A", none, enumeration, textFeld("String")));
    EXPECT_EQ("A", uebertrage("Enumeration", "A", zuordnung, enumeration, textFeld("Zahl")));

    EXPECT_EQ("12345", uebertrage("IDNr", "12345", none, textFeld("IDNr"), textFeld("IDNr")));
}

// Decimals are filled up but never cut, so "12.345" keeps its three places when two are asked for.
// A separator already in the text is kept, as "12,5" shows; the argument, a point by default,
// matters when the text has none. With zero places no separator is added.
TEST(WertTransformation, HelpersPadDecimals) {
    EXPECT_EQ("12.00", mitNachkommastellen("12", 2));
    EXPECT_EQ("12,00", mitNachkommastellen("12", 2, ','));
    EXPECT_EQ("12,50", mitNachkommastellen("12,5", 2));
    EXPECT_EQ("12.345", mitNachkommastellen("12.345", 2));
    EXPECT_EQ("12", mitNachkommastellen("12", 0));
}
