/*
 * Checks small blocks of entries against a Datenart with unique field names and one without, and
 * compares findings, info lines and the resulting check state with expected values. The fixtures
 * load the entries into the data, hand them to a command and collect what it reports. Tables drive
 * the single findings and the filters; separate tests cover order of reporting, report modes,
 * repeated checks and the exceptions for unusable input. Two last tests exercise the character
 * tester and the iterator wrapper directly.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"
#include "rules/check/CheckCommand.h"
#include "rules/check/FeldWerteIteratorWrapper.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/check/LegalCharTester.h"
#include "rules/formats/FormatFehler.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/MockLogger.h"
#include "tests/support/MehrdeutigeDatenart.h"
#include "tests/support/TestDatenart.h"

using namespace sarvekrules_42_0;
using ::testing::_;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// One value as the data hold it: the external path, its index values, the art and the text. An art
// of -2 means that no USB is given, as the row "kein USB" shows; other numbers are taken as a USB.
struct Eintrag {
    std::string name;
    std::vector<int> indizes;
    int art;
    std::string wert;
};

// One block over a Datenart, checked with a logger whose info level is on,
// so that the info lines can be counted.
template <class Datenart>
class PruefungUeber {
public:
    // The trailing arguments go to the constructor of the Datenart, so one template serves both
    // kinds: the test Datenart takes a bool here, the ambiguous one nothing.
    template <class... DatenartArgumente>
    PruefungUeber(const std::vector<Eintrag>& eintraege, const ValidierungsModus& modus,
                  DatenartArgumente... argumente)
        : datenart(argumente...), befehl(&validator, modus, &datenart.meta(), &logger) {
        for (const Eintrag& e : eintraege) {
            const RtExternalIdentifier id(e.name, e.indizes, e.art);
            daten.setWert(&id, e.wert);
        }
        // The command is built without data, so they have to be set in its state before pruefe()
        // runs; without them the check throws, as the test without data expects.
        befehl.getCheckState().setDaten(&daten);
        ON_CALL(logger, isInfoEnabled()).WillByDefault(Return(true));
        // The action captures this, so the object must stay where it was built; a copy would write
        // its lines into the vector of the first one.
        ON_CALL(logger, info(_)).WillByDefault([this](const std::string& zeile) {
            infoZeilen.push_back(zeile);
        });
    }

    // Findings are added to the same container on each call and are not cleared in between. A null
    // filter and an empty one both admit everything.
    void pruefe(const std::set<RtInternalIdentifier>* filter = nullptr) {
        befehl.pruefeFormal(filter, &ergebnis);
    }

    // Asks the data for the printable path, so that the expected texts follow its notation for
    // indices and art instead of spelling it out. The entry's value plays no part, which is why
    // callers may pass an empty one.
    std::string pfad(const Eintrag& e) const {
        const RtExternalIdentifier id(e.name, e.indizes, e.art);
        return daten.getFeldPfad(&id);
    }

    // The order of these members matters: befehl receives the addresses of the validator, the
    // meta-data and the logger in its constructor. Members are built from top to bottom and
    // destroyed in reverse, so those three must stand above it to outlive it.
    Datenart datenart;
    NiceMock<MockLogger> logger;
    ValidatorInternDummy validator;
    DatenImpl daten;
    CheckCommand befehl;
    ErgebnisFacade ergebnis;
    std::vector<std::string> infoZeilen;
};

// Over the test Datenart, whose field names are unique.
class Pruefung : public PruefungUeber<testsupport::TestDatenart> {
public:
    // With quelldatenart set, findings carry the second variant of the texts, the one that
    // getFormalFehlertext returns for true.
    explicit Pruefung(const std::vector<Eintrag>& eintraege, bool quelldatenart = false,
                      const ValidierungsModus& modus = ValidierungsModus())
        : PruefungUeber(eintraege, modus, quelldatenart) {}
};

// Over a Datenart whose field names are not unique.
class MehrdeutigePruefung : public PruefungUeber<testsupport::MehrdeutigeDatenart> {
public:
    explicit MehrdeutigePruefung(const std::vector<Eintrag>& eintraege)
        : PruefungUeber(eintraege, ValidierungsModus()) {}
};

// One row of the tables: an entry, the single finding it must give and the traces that finding
// leaves in the log and in the state.
struct Befund {
    const char* fall;
    Eintrag eintrag;
    const char* key;
    // "<fieldName>" stands for the entry's path; null: the format's text,
    // not checked here.
    const char* text;
    // Whether the finding also writes an info line. The rows with an index or USB of 0 expect
    // none, while those above the maximum do.
    bool infoZeile;
    // Value findings mark the entry invalid; index and USB findings skip it.
    bool markiert;
};

// Exactly the first length that is refused before the format is asked. One character less, as
// substr(1) gives, passes that limit and is then refused by the format with its own key. It must
// be defined above the table, which copies it during initialisation.
const std::string ZU_LANG(100000, 'a');

// Each row breaks one rule and keeps the others. Among the three upper limits, {4, 1} fails on the
// first index, {1, 6} on the last and {1, 9, 1} on the middle one, which numbers the occurrence of
// the group /V/G. Index and USB rows carry harmless values, so that no value finding can mix in.
const Befund BEFUNDE[] = {
    {"Anzahl",
     {"/V/Betrag", {1}, -2, "1,00"},
     "falscheAnzahlIndices",
     "Für das Feld '/V/Betrag' wurden 1 Indices spezifiziert, aber 2 Indices erwartet.",
     true,
     false},

    {"LfdNummer 0",
     {"/V/Betrag", {0, 1}, -2, "1,00"},
     "zuKleineLfdNummer",
     "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
     false,
     false},

    {"Zeile 0",
     {"/V/Text", {3, 0}, -2, "a"},
     "zuKleineZeile",
     "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.",
     false,
     false},

    {"Kontext 0",
     {"/V/G/Art", {1, 0, 1}, -2, "A"},
     "zuKleineKontextnummer",
     "Die Instanznummer für Kontext '/V/G' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.",
     false,
     false},

    {"LfdNummer zu gross",
     {"/V/Betrag", {4, 1}, -2, "1,00"},
     "zuGrosseLfdNummer",
     "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.",
     true,
     false},

    {"Zeile zu gross",
     {"/V/Text", {1, 6}, -2, "a"},
     "zuGrosseZeile",
     "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.",
     true,
     false},

    {"Kontext zu gross",
     {"/V/G/Art", {1, 9, 1}, -2, "A"},
     "zuGrosseKontextnummer",
     "Die Instanznummer für Kontext '/V/G' wurde mit 9 spezifiziert, es sind aber maximal 4 erlaubt.",
     true,
     false},

    {"USB 0",
     {"/W/Nr", {1}, 0, "7"},
     "zuKleinerUsb",
     "Das Feld '$<fieldName>$' hat einen ungültigen USB.",
     false,
     false},

    {"USB zu gross",
     {"/W/Nr", {1}, 3, "7"},
     "zuGrosserUsb",
     "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.",
     true,
     false},

    {"kein USB",
     {"/W/Nr", {1}, -2, "7"},
     "keinUsbAngegeben",
     "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.",
     true,
     false},

    {"USB ohne MaxUSB",
     {"/V/Betrag", {1, 1}, 1, "1,00"},
     "usbAngegebenBeiMaxUsbNull",
     "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.",
     true,
     false},

    {"leer",
     {"/V/Text", {1, 1}, -2, ""},
     "feldLeer",
     "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
     true,
     true},

    {"100000 Zeichen",
     {"/V/Text", {1, 1}, -2, ZU_LANG},
     "wertZuLang",
     "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.",
     true,
     true},

    {"99999 Zeichen erreichen das Format",
     {"/V/Text", {1, 1}, -2, ZU_LANG.substr(1)},
     "stringZuLang",
     nullptr,
     true,
     true},

    {"fuehrendes Blank",
     {"/V/Text", {1, 1}, -2, " a"},
     "fuehrendesBlank",
     "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.",
     true,
     true},

    {"nachfolgendes Blank",
     {"/V/Text", {1, 1}, -2, "a "},
     "nachfolgendesBlank",
     "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.",
     true,
     true},
    // The tab lies outside the allowed set: the character finding alone.

    {"Tab am Ende",
     {"/V/Text", {1, 1}, -2, "a\t"},
     "ZeichenNichtImZeichensatz",
     "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
     true,
     true},

    {"Vier-Byte-Zeichen",
     {"/V/Text", {1, 1}, -2, "a\xF0\x9F\x98\x80"},
     "ZeichenNichtImZeichensatz",
     "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
     true,
     true},

    {"ungueltiges Byte",
     {"/V/Text", {1, 1}, -2, "a\xFF"},
     "ZeichenNichtImZeichensatz",
     "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
     true,
     true},
};

// The block of the entry alone gives exactly its finding, recorded for the
// entry as the data give it.
template <class P>
void pruefeEinenBefund(const Befund& b) {
    // The block holds this entry alone, so a size of 1 below also proves that the first finding
    // does not draw a second one after it.
    P p({b.eintrag});
    p.pruefe();
    const std::vector<PruefErgebnis> ergebnisse = p.ergebnis.getErgebnisse();
    // Must be an ASSERT: the lines below read element 0, which does not exist if the check found
    // nothing.
    ASSERT_EQ(ergebnisse.size(), 1u);
    EXPECT_EQ(ergebnisse[0].fehlerKey, b.key);
    EXPECT_EQ(ergebnisse[0].kategorie, "formalePruefung");
    // The finding has to name the field by its external path and the indices as given, even when
    // these are out of range, and not by the internal name under which the state stores values.
    EXPECT_EQ(ergebnisse[0].feld.getName(), b.eintrag.name);
    EXPECT_EQ(ergebnisse[0].feld.getIndexListe(), b.eintrag.indizes);
    EXPECT_EQ(ergebnisse[0].feld.getArt(), b.eintrag.art);
    if (b.text != nullptr) {
        // The tables keep the placeholder because the path depends on the entry; it is filled in
        // here. Texts without a placeholder, such as those for a wrong number of indices, pass
        // through unchanged.
        EXPECT_EQ(ergebnisse[0].text, replaceAll(b.text, "<fieldName>", p.pfad(b.eintrag)));
        // Stands inside the condition, so a row without a text leaves its info lines unchecked
        // too.
        EXPECT_EQ(p.infoZeilen.size(), b.infoZeile ? 1u : 0u);
    }
    // Counts only the entries marked invalid. An index or USB finding leaves this list empty
    // although it was reported.
    EXPECT_EQ(p.befehl.getCheckState().getUngueltigeEingabenListe().size(), b.markiert ? 1u : 0u);
}

// gtest accepts only letters, digits and underscores in a parameter name, so everything else is
// replaced: "USB 0" becomes "USB_0". Two rows of one table must not become equal by this, since
// gtest refuses duplicate names within a suite.
template <class Fall>
std::string fallName(const ::testing::TestParamInfo<Fall>& info) {
    std::string name = info.param.fall;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class Befunde : public ::testing::TestWithParam<Befund> {};

// Runs the rows over the Datenart with unique names; the suite further down sends its own table
// through the same function with the other fixture.
TEST_P(Befunde, EinEintragGibtGenauSeinenBefund) {
    pruefeEinenBefund<Pruefung>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FormalePruefung, Befunde, ::testing::ValuesIn(BEFUNDE), fallName<Befund>);

// Without unique field names a group occurrence may carry a value of its
// own: its index values are checked against the group's maxima, nothing
// else.
const Befund MEHRDEUTIGE_BEFUNDE[] = {
    {"Gruppe Anzahl",
     {"/V/G", {1}, -2, "k"},
     "falscheAnzahlIndices",
     "Für das Feld '/V/G' wurden 1 Indices spezifiziert, aber 2 Indices erwartet.",
     true,
     false},

    {"Gruppe LfdNummer 0",
     {"/V/G", {0, 1}, -2, "k"},
     "zuKleineLfdNummer",
     "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
     false,
     false},

    {"Gruppe letzter Index 0",
     {"/V/G", {1, 0}, -2, "k"},
     "zuKleineZeile",
     "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.",
     false,
     false},

    {"Gruppe LfdNummer zu gross",
     {"/V/G", {4, 1}, -2, "k"},
     "zuGrosseLfdNummer",
     "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.",
     true,
     false},

    {"Gruppe letzter Index zu gross",
     {"/V/G", {1, 5}, -2, "k"},
     "zuGrosseZeile",
     "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.",
     true,
     false},

    {"Feld Kontext zu gross",
     {"/V/G/Betrag", {1, 5, 1}, -2, "7"},
     "zuGrosseKontextnummer",
     "Die Instanznummer für Kontext '/V/G' wurde mit 5 spezifiziert, es sind aber maximal 4 erlaubt.",
     true,
     false},

    {"Feld Kontext 0",
     {"/V/G/Betrag", {1, 0, 1}, -2, "7"},
     "zuKleineKontextnummer",
     "Die Instanznummer für Kontext '/V/G' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.",
     false,
     false},

    {"Feld leer",
     {"/V/G/Betrag", {1, 1, 1}, -2, ""},
     "feldLeer",
     "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
     true,
     true},
};

// In this table the same limit shows up under different keys, depending on where the index stands.
// For the group's own value {1, 5} the 5 is the last index and gives zuGrosseZeile; for the field
// below it, {1, 5, 1}, it is the context number and gives zuGrosseKontextnummer.
class MehrdeutigeBefunde : public ::testing::TestWithParam<Befund> {};

TEST_P(MehrdeutigeBefunde, EinEintragGibtGenauSeinenBefund) {
    pruefeEinenBefund<MehrdeutigePruefung>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FormalePruefung, MehrdeutigeBefunde, ::testing::ValuesIn(MEHRDEUTIGE_BEFUNDE),
                         fallName<Befund>);

// A block without any finding. It touches a plain field, a second line, a field inside a group
// occurrence and fields that need a USB, so the different forms of identifier are all present.
const std::vector<Eintrag> SAUBER = {
    {"/V/Betrag", {1, 1}, -2, "12,50"},
    {"/V/Text", {1, 2}, -2, "zwei"},
    {"/V/G/Art", {1, 2, 1}, -2, "Bcd"},
    {"/V/G/Betrag", {1, 2, 1}, -2, "3,00"},
    {"/W/Nr", {1}, 1, "7"},
    {"/W/Text", {1}, 1, "w"},
};

TEST(FormalePruefung, SaubererBlockGibtKeinenBefundUndFuelltDenZustand) {
    Pruefung p(SAUBER);
    p.pruefe();
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    const CheckState& state = p.befehl.getCheckState();
    // The state is asked with internal identifiers: the external path /V/Betrag is stored as
    // Betrag, with the same indices and art.
    EXPECT_EQ(state.getWert(RtInternalIdentifier("Betrag", {1, 1}, -2)), "12,50");
    EXPECT_EQ(state.getAngegebenenWert(RtInternalIdentifier("Betrag", {1, 1}, -2)), "12,50");
    EXPECT_EQ(state.getWert(RtInternalIdentifier("Text", {1, 2}, -2)), "zwei");
    // The USB value 7 of /W/Nr is numbered 1.
    EXPECT_EQ(state.getWert(RtInternalIdentifier("Nr", {1}, 1)), "7");
    EXPECT_EQ(state.getUsbIndexInfo().getEintraege().at(1), 7);
    EXPECT_EQ(state.getUsbIndex(), 1);
    EXPECT_TRUE(state.getUnbekannteFelder().empty());
}

TEST(FormalePruefung, UnbekannteNamenEinmalNachDemWalkMitNullIndizes) {
    // The unknown name stands first in the block and twice, with different indices and arts. It is
    // still reported once and after the empty text, because unknown names are reported when the
    // walk over the data has ended.
    Pruefung p({{"/X/Y", {2, 3}, 4, "1"}, {"/X/Y", {1, 1}, 5, "2"}, {"/V/Text", {1, 1}, -2, ""}});
    p.pruefe();
    const std::vector<PruefErgebnis> ergebnisse = p.ergebnis.getErgebnisse();
    ASSERT_EQ(ergebnisse.size(), 2u);
    EXPECT_EQ(ergebnisse[0].fehlerKey, "feldLeer");
    EXPECT_EQ(ergebnisse[1].fehlerKey, "feldUnbekannt");
    // The first entry in data order (art 4) with art 0 and indices 0.
    EXPECT_EQ(ergebnisse[1].text,
              replaceAll("Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. "
                         "bei der angegebenen Veranlagungsart nicht unterstützt.",
                         "<fieldName>", p.pfad({"/X/Y", {0, 0}, 0, ""})));
}

// With unique field names a group path is not a name the meta-data accept for a value. It is
// treated like any unknown name, and its value does not reach the state.
TEST(FormalePruefung, GruppeBeiEindeutigenNamenIstUnbekannt) {
    Pruefung p({{"/V/G", {1, 2}, -2, "k"}});
    p.pruefe();
    const std::vector<PruefErgebnis> ergebnisse = p.ergebnis.getErgebnisse();
    ASSERT_EQ(ergebnisse.size(), 1u);
    EXPECT_EQ(ergebnisse[0].fehlerKey, "feldUnbekannt");
    // The indices {1, 2} become 0 in the report, but art -2 stays -2. This differs from the test
    // above, where a given art of 4 is turned into 0.
    EXPECT_EQ(ergebnisse[0].text,
              replaceAll(getFormalFehlertext(78, false), "<fieldName>", p.pfad({"/V/G", {0, 0}, -2, ""})));
    EXPECT_FALSE(p.befehl.getCheckState().hatWert(RtInternalIdentifier("/V/G", {1, 2}, -2)));
}

// The value a check leaves in the state: given and internal.
struct Wert {
    RtInternalIdentifier id;
    // Null: no value.
    const char* angegeben;
    // Differs from the given text where the format converts the value; in the cases listed in this
    // file both are the same.
    const char* intern;
};

// Compares only the listed identifiers; other values in the state go unnoticed. Absence is
// therefore checked by a row with null instead of being implied.
void erwarteWerte(const CheckState& state, const std::vector<Wert>& werte) {
    for (const Wert& w : werte) {
        // Names the identifier in a failure message, since all rows fail at the same source lines.
        SCOPED_TRACE(w.id.getName() + " " + ::testing::PrintToString(w.id.getIndexListe()));
        if (w.angegeben == nullptr) {
            EXPECT_FALSE(state.hatWert(w.id));
            continue;
        }
        // Reading a missing value makes no sense, so the helper stops here. An ASSERT leaves only
        // this function: the remaining rows are skipped, but the calling test goes on.
        ASSERT_TRUE(state.hatWert(w.id));
        EXPECT_EQ(state.getAngegebenenWert(w.id), w.angegeben);
        EXPECT_EQ(state.getWert(w.id), w.intern);
    }
}

// The entries are deliberately out of order: unknown names stand between known ones, /X/Y appears
// before /A and is repeated, and the group has occurrences with a value, with an empty value and
// with none.
TEST(FormalePruefung, OhneEindeutigeNamenUnbekannteNachDemWalkUndElternAlsX) {
    MehrdeutigePruefung p({
        {"/X/Y", {2, 3}, -2, "1"},
        {"/V/G/Betrag", {1, 2, 1}, -2, "7"},
        {"/X/Y", {1, 1}, -2, "2"},
        {"/A", {1}, 3, "3"},
        {"/V/G", {1, 3}, -2, "k"},
        {"/V/G", {1, 4}, -2, ""},
        {"/V/G/Betrag", {1, 2, 2}, -2, ""},
    });
    p.pruefe();
    const std::vector<PruefErgebnis> ergebnisse = p.ergebnis.getErgebnisse();
    // The empty value during the walk, then each unknown name once, in name
    // order, with index values 0 and art 0 unless it was -2.
    const Eintrag leer{"/V/G/Betrag", {1, 2, 2}, -2, ""};
    // Derived from the entry {"/A", {1}, 3}: index 1 becomes 0 and art 3 becomes 0. For /X/Y the
    // art -2 is kept.
    const Eintrag a{"/A", {0}, 0, ""};
    const Eintrag xy{"/X/Y", {0, 0}, -2, ""};
    // Both sizes are asserted before the loop indexes the vectors up to 2. The equal counts also
    // show one info line for each finding.
    ASSERT_EQ(ergebnisse.size(), 3u);
    ASSERT_EQ(p.infoZeilen.size(), 3u);
    EXPECT_EQ(ergebnisse[0].fehlerKey, "feldLeer");
    EXPECT_EQ(ergebnisse[0].text, replaceAll(getFormalFehlertext(74, false), "<fieldName>", p.pfad(leer)));
    for (std::size_t i = 1; i < 3; ++i) {
        // Element 0 is the empty field from the walk. /A sorts before /X/Y, so it takes place 1
        // although it stands later in the block.
        const Eintrag& e = i == 1 ? a : xy;
        EXPECT_EQ(ergebnisse[i].fehlerKey, "feldUnbekannt");
        EXPECT_EQ(ergebnisse[i].kategorie, "formalePruefung");
        EXPECT_EQ(ergebnisse[i].feld.getName(), e.name);
        EXPECT_EQ(ergebnisse[i].feld.getIndexListe(), e.indizes);
        EXPECT_EQ(ergebnisse[i].feld.getArt(), e.art);
        EXPECT_EQ(ergebnisse[i].text, replaceAll(getFormalFehlertext(78, false), "<fieldName>", p.pfad(e)));
        // The info line carries the path in front and then the raw text with its placeholder,
        // while the finding's text has it filled in.
        EXPECT_EQ(p.infoZeilen[i], "Feld <" + p.pfad(e) + "> hat formalen Fehler feldUnbekannt: " +
                                       getFormalFehlertext(78, false));
    }
    const CheckState& state = p.befehl.getCheckState();
    EXPECT_EQ(state.getUnbekannteFelder().size(), 2u);
    // Only the empty field {1, 2, 2} is marked. The group occurrence {1, 4} is empty too, but
    // gives neither a finding nor a mark.
    EXPECT_EQ(state.getUngueltigeEingabenListe().size(), 1u);
    // The field's enclosing group occurrences are present as "X"; a group
    // occurrence with a value of its own keeps it, one with an empty value
    // is not stored.
    erwarteWerte(state, {
                            {RtInternalIdentifier("GBetrag", {1, 2, 1}, -2), "7", "7"},
                            {RtInternalIdentifier("/V/G", {1, 2}, -2), "X", "X"},
                            {RtInternalIdentifier("/V", {1}, -2), "X", "X"},
                            {RtInternalIdentifier("/V/G", {1, 3}, -2), "k", "k"},
                            {RtInternalIdentifier("/V/G", {1, 4}, -2), nullptr, nullptr},
                            {RtInternalIdentifier("GBetrag", {1, 2, 2}, -2), nullptr, nullptr},
                        });
}

// In a field this value would be refused for its leading blank or the tab, and art 3 would be
// checked as a USB. Here the text is stored unchanged, and the parent /V filled in as "X" takes
// over the art 3 as well.
TEST(FormalePruefung, OhneEindeutigeNamenGruppeMitWertOhneUsbPruefung) {
    // No USB, character or format check applies to a group occurrence.
    MehrdeutigePruefung p({{"/V/G", {1, 2}, 3, " k\t"}});
    p.pruefe();
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    erwarteWerte(p.befehl.getCheckState(), {
                                               {RtInternalIdentifier("/V/G", {1, 2}, 3), " k\t", " k\t"},
                                               {RtInternalIdentifier("/V", {1}, 3), "X", "X"},
                                           });
}

// Holds the field name Betrag directly under /V and inside the group /V/G, which the state keeps
// apart as Betrag and GBetrag. The last entry lies in a second /V, so the filters can show that an
// occurrence with a value of its own does not bring in its parent by itself.
const std::vector<Eintrag> MEHRDEUTIGER_BLOCK = {
    {"/V/Betrag", {1, 1}, -2, "5"},
    {"/V/G/Betrag", {1, 2, 1}, -2, "7"},
    {"/V/G/Betrag", {1, 3, 1}, -2, "8"},
    {"/V/G", {2, 1}, -2, "k"},
};

// The block with the occurrence of the group holding G121 given a value.
const std::vector<Eintrag> MEHRDEUTIGER_BLOCK_MIT_GRUPPE = {
    {"/V/Betrag", {1, 1}, -2, "5"},
    {"/V/G/Betrag", {1, 2, 1}, -2, "7"},
    {"/V/G", {1, 2}, -2, "g"},
};

// The pointers refer to the constants of this file and let rows share a block or filter. The
// expected values are listed one by one, with null for those that the filter must keep out.
struct FilterFall {
    const char* fall;
    const std::vector<Eintrag>* block;
    // Null: no filter.
    const std::vector<RtInternalIdentifier>* filter;
    std::vector<Wert> werte;
};

// Not the same as a null pointer in the table: this one sends a real, empty set through the check,
// which must admit the same values.
const std::vector<RtInternalIdentifier> LEER_FILTER;
const std::vector<RtInternalIdentifier> NUR_G121{RtInternalIdentifier("GBetrag", {1, 2, 1}, -2)};
const std::vector<RtInternalIdentifier> NUR_BETRAG{RtInternalIdentifier("Betrag", {1, 1}, -2)};

// Short names for the expected values. The table below copies them, and constants of one source
// file are initialised from top to bottom, so they must stand above it.
const RtInternalIdentifier BETRAG("Betrag", {1, 1}, -2);
const RtInternalIdentifier G121("GBetrag", {1, 2, 1}, -2);
const RtInternalIdentifier G131("GBetrag", {1, 3, 1}, -2);
const RtInternalIdentifier GRUPPE12("/V/G", {1, 2}, -2);
const RtInternalIdentifier GRUPPE13("/V/G", {1, 3}, -2);
const RtInternalIdentifier GRUPPE21("/V/G", {2, 1}, -2);
const RtInternalIdentifier VORDRUCK1("/V", {1}, -2);
const RtInternalIdentifier VORDRUCK2("/V", {2}, -2);

// A group occurrence given with a value is stored whatever the filter
// holds; only the parents of admitted values are filled in as "X".
const FilterFall FILTER_FAELLE[] = {
    {"kein Filter",
     &MEHRDEUTIGER_BLOCK,
     nullptr,
     {{BETRAG, "5", "5"},
      {G121, "7", "7"},
      {G131, "8", "8"},
      {GRUPPE12, "X", "X"},
      {GRUPPE13, "X", "X"},
      {GRUPPE21, "k", "k"},
      {VORDRUCK1, "X", "X"},
      {VORDRUCK2, "X", "X"}}},
    {"leerer Filter",
     &MEHRDEUTIGER_BLOCK,
     &LEER_FILTER,
     {{BETRAG, "5", "5"},
      {G121, "7", "7"},
      {G131, "8", "8"},
      {GRUPPE12, "X", "X"},
      {GRUPPE13, "X", "X"},
      {GRUPPE21, "k", "k"},
      {VORDRUCK1, "X", "X"},
      {VORDRUCK2, "X", "X"}}},
    {"ein Vorkommen in der Gruppe",
     &MEHRDEUTIGER_BLOCK,
     &NUR_G121,
     {{BETRAG, nullptr, nullptr},
      {G121, "7", "7"},
      {G131, nullptr, nullptr},
      {GRUPPE12, "X", "X"},
      {GRUPPE13, nullptr, nullptr},
      {GRUPPE21, "k", "k"},
      {VORDRUCK1, "X", "X"},
      {VORDRUCK2, nullptr, nullptr}}},
    {"ein Vorkommen im Vordruck",
     &MEHRDEUTIGER_BLOCK,
     &NUR_BETRAG,
     {{BETRAG, "5", "5"},
      {G121, nullptr, nullptr},
      {G131, nullptr, nullptr},
      {GRUPPE12, nullptr, nullptr},
      {GRUPPE13, nullptr, nullptr},
      {GRUPPE21, "k", "k"},
      {VORDRUCK1, "X", "X"},
      {VORDRUCK2, nullptr, nullptr}}},
    // The filter holds the parents of its occurrences too: the group
    // occurrence is admitted, so its own parent comes in as "X", which the
    // walk from G121 stopping at the group would not give.
    {"ein Vorkommen in einer Gruppe mit Wert",
     &MEHRDEUTIGER_BLOCK_MIT_GRUPPE,
     &NUR_G121,
     {{BETRAG, nullptr, nullptr}, {G121, "7", "7"}, {GRUPPE12, "g", "g"}, {VORDRUCK1, "X", "X"}}},
    {"ein Vorkommen im Vordruck neben einer Gruppe mit Wert",
     &MEHRDEUTIGER_BLOCK_MIT_GRUPPE,
     &NUR_BETRAG,
     {{BETRAG, "5", "5"}, {G121, nullptr, nullptr}, {GRUPPE12, "g", "g"}, {VORDRUCK1, "X", "X"}}},
};

class MehrdeutigeFilter : public ::testing::TestWithParam<FilterFall> {};

// Traced for NUR_G121 over the first block: GBetrag {1, 2, 1} is admitted and brings in /V/G {1,
// 2} and /V {1} as "X". GBetrag {1, 3, 1} stays out, and so does its group occurrence. /V/G {2, 1}
// keeps its "k", but /V {2} is missing because nothing admitted lies below it.
TEST_P(MehrdeutigeFilter, LassenIhreVorkommenUndDerenElternZu) {
    const FilterFall& f = GetParam();
    MehrdeutigePruefung p(*f.block);
    if (f.filter == nullptr) {
        p.pruefe();
    } else {
        // The check takes an ordered set, the table a vector; the set lives until the end of this
        // block and so through the call.
        const std::set<RtInternalIdentifier> filter(f.filter->begin(), f.filter->end());
        p.pruefe(&filter);
    }
    // Values kept out by the filter must not turn into findings either.
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    erwarteWerte(p.befehl.getCheckState(), f.werte);
}

INSTANTIATE_TEST_SUITE_P(FormalePruefung, MehrdeutigeFilter, ::testing::ValuesIn(FILTER_FAELLE),
                         fallName<FilterFall>);

// The same empty value gives feldLeer in /V/Text. Here it causes no finding, and the state holds
// the placeholder "X" instead of the text, so a caller can learn that the field is present but not
// what was entered.
TEST(FormalePruefung, OhneKonvertierungGiltAlsVorhandenOhneDenWertZuLesen) {
    Pruefung p({{"/V/Roh", {1, 1}, -2, ""}});
    p.pruefe();
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    EXPECT_EQ(p.befehl.getCheckState().getWert(RtInternalIdentifier("Roh", {1, 1}, -2)), "X");
}

// The carriage return is dropped before the value is checked and stored: the four characters given
// arrive as three. The line feed itself is allowed in this field.
TEST(FormalePruefung, CrLfErreichtDasFormatAlsLf) {
    Pruefung p({{"/V/Text", {1, 1}, -2, "a\r\nb"}});
    p.pruefe();
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    EXPECT_EQ(p.befehl.getCheckState().getWert(RtInternalIdentifier("Text", {1, 1}, -2)), "a\nb");
}

// The true selects the other set of texts. Number 74 belongs to the empty value in both sets, so
// only the wording may change, not the finding.
TEST(FormalePruefung, PamoVarianteMeldetMitIhrenTexten) {
    Pruefung p({{"/V/Text", {1, 1}, -2, ""}}, true);
    p.pruefe();
    ASSERT_EQ(p.ergebnis.getErgebnisse().size(), 1u);
    EXPECT_EQ(p.ergebnis.getErgebnisse()[0].text,
              replaceAll(getFormalFehlertext(74, true), "<fieldName>", p.pfad({"/V/Text", {1, 1}, -2, ""})));
}

TEST(FormalePruefung, NurDerPlatzhalterWirdErsetztUndDieInfoZeileBleibtUngefuellt) {
    Pruefung p({{"/V/Text", {1, 1}, -2, ""}});
    p.pruefe();
    ASSERT_EQ(p.infoZeilen.size(), 1u);
    const std::string pfad = p.pfad({"/V/Text", {1, 1}, -2, ""});
    EXPECT_EQ(p.infoZeilen[0],
              "Feld <" + pfad + "> hat formalen Fehler feldLeer: " + getFormalFehlertext(74, false));
    // The dollar signs around the path belong to the text and must survive the replacement.
    EXPECT_THAT(p.ergebnis.getErgebnisse()[0].text, HasSubstr("'$" + pfad + "$'"));
}

TEST(FormalePruefung, MeldeModusEinsMeldetNichtsUndMarkiertDoch) {
    ValidierungsModus modus;
    modus.meldeModus = 1;
    Pruefung p({{"/V/Text", {1, 1}, -2, ""}, {"/X", {1}, -2, "x"}}, false, modus);
    // Overrides the default action set in the fixture and must stand before the check. The info
    // level is still on, so the silence comes from the mode and not from the logger.
    EXPECT_CALL(p.logger, info(_)).Times(0);
    p.pruefe();
    EXPECT_TRUE(p.ergebnis.getErgebnisse().empty());
    // Two entries are wrong but only the empty text is marked: an unknown name does not count as
    // an invalid input.
    EXPECT_EQ(p.befehl.getCheckState().getUngueltigeEingabenListe().size(), 1u);
    EXPECT_TRUE(p.befehl.getCheckState().istAusgeschlossen(RtInternalIdentifier("Text", {1, 1}, -2), false));
}

TEST(FormalePruefung, FilterLeerWieKeinerEinVorkommenNurDieses) {
    const std::vector<Eintrag> zwei = {{"/V/Text", {1, 1}, -2, "a"}, {"/V/Text", {1, 2}, -2, "b"}};
    const RtInternalIdentifier erstes("Text", {1, 1}, -2);
    const RtInternalIdentifier zweites("Text", {1, 2}, -2);
    {
        // The inner block has a fixture of its own, so that the values admitted there cannot be
        // found in the state of the second check.
        Pruefung p(zwei);
        const std::set<RtInternalIdentifier> leer;
        p.pruefe(&leer);
        EXPECT_TRUE(p.befehl.getCheckState().hatWert(erstes));
        EXPECT_TRUE(p.befehl.getCheckState().hatWert(zweites));
    }
    Pruefung p(zwei);
    const std::set<RtInternalIdentifier> nurZweites{zweites};
    p.pruefe(&nurZweites);
    // The value left out by the filter is valid, so its absence can only come from the filter.
    EXPECT_FALSE(p.befehl.getCheckState().hatWert(erstes));
    EXPECT_TRUE(p.befehl.getCheckState().hatWert(zweites));
}

// Neither the command nor the container starts afresh, so the same empty field is reported twice.
// A caller who wants only the latest findings needs a new container.
TEST(FormalePruefung, ZweitePruefungFuegtHinzu) {
    Pruefung p({{"/V/Text", {1, 1}, -2, ""}});
    p.pruefe();
    p.pruefe();
    EXPECT_EQ(p.ergebnis.getErgebnisse().size(), 2u);
}

// Validator, logger and result container are all null here. The check has nowhere to report to,
// but must still mark the empty field in its state.
TEST(FormalePruefung, OhneLoggerUndOhneErgebnisStill) {
    testsupport::TestDatenart datenart;
    DatenImpl daten;
    const RtExternalIdentifier leer("/V/Text", {1, 1}, -2);
    daten.setWert(&leer, "");
    CheckCommand befehl(nullptr, &datenart.meta(), nullptr, &daten);
    befehl.pruefeFormal(nullptr, nullptr);
    EXPECT_EQ(befehl.getCheckState().getUngueltigeEingabenListe().size(), 1u);
}

// The command accepts missing data when it is built; the error comes only from pruefeFormal. The
// call is wrapped in a lambda so that the helper can run it and examine the failure.
TEST(FormalePruefung, FehlerhafteCodeerzeugungOhneDaten) {
    testsupport::TestDatenart datenart;
    CheckCommand befehl(nullptr, ValidierungsModus(), &datenart.meta(), nullptr);
    erwarteFehlerhafteCodeerzeugung([&] { befehl.pruefeFormal(nullptr, nullptr); });
}

// Data whose iterator never comes: generated code always gives one.
class DatenOhneIterator : public DatenImpl {
public:
    // Replaces only the iterator. Values can still be set as usual, but the walk cannot begin,
    // which differs from empty data, where an iterator exists and is at its end at once.
    IDatenIterator* createIterator() const override { return nullptr; }
};

TEST(FormalePruefung, FehlerhafteCodeerzeugungOhneIterator) {
    testsupport::TestDatenart datenart;
    DatenOhneIterator daten;
    CheckCommand befehl(nullptr, &datenart.meta(), nullptr, &daten);
    erwarteFehlerhafteCodeerzeugung([&] { befehl.pruefeFormal(nullptr, nullptr); });
}

// The field is known to this Datenart, so the check gets past the name and fails only when it
// needs the format. This must end as an error of the generated code and not as a finding for the
// user.
TEST(FormalePruefung, FehlerhafteCodeerzeugungFeldOhneFormat) {
    const testsupport::DatenartOhneFormat datenart;
    DatenImpl daten;
    const RtExternalIdentifier feld("/V/Ohne", {1, 1}, -2);
    daten.setWert(&feld, "1");
    CheckCommand befehl(nullptr, &datenart.meta(), nullptr, &daten);
    erwarteFehlerhafteCodeerzeugung([&] { befehl.pruefeFormal(nullptr, nullptr); });
}

TEST(FormalePruefung, UsbIndexWertOhneIntWirftDurchDiePruefungMitTeilweiseGefuelltemZustand) {
    // Accepted by the number format, but no decimal int; the empty text
    // before it is already marked.
    Pruefung p({{"/V/Text", {1, 1}, -2, ""}, {"/W/Nr", {1}, 1, "7,5"}});
    // The cast of "7,5" to int throws and the check lets the exception out. What was done before
    // stays: the mark for the empty text is there, while the USB value itself was not stored. The
    // state is therefore not to be used as a finished result after an exception.
    EXPECT_THROW(p.pruefe(), boost::bad_lexical_cast);
    EXPECT_EQ(p.befehl.getCheckState().getUngueltigeEingabenListe().size(), 1u);
    EXPECT_FALSE(p.befehl.getCheckState().hatWert(RtInternalIdentifier("Nr", {1}, 1)));
}

// Even with 0xFFFF listed as an allowed character, a four-byte sequence and an invalid byte must
// fail, so this value cannot serve to let undecodable text through. The plain "b" fails because it
// is not in the set; the empty text has no character that could fail.
TEST(LegalCharTester, FehlerwertImSatzEndetDennochMitFalse) {
    const std::unordered_set<unsigned short> mitFehlerwert{'a', 0xFFFF};
    const LegalCharTester tester(&mitFehlerwert);
    EXPECT_TRUE(tester.test("aa"));
    EXPECT_FALSE(tester.test("a\xF0\x9F\x98\x80"));
    EXPECT_FALSE(tester.test("\xFF"));
    EXPECT_FALSE(tester.test("b"));
    EXPECT_TRUE(tester.test(""));
}

TEST(FeldWerteIteratorWrapper, NachDemEndeWirftMitDeutscherMeldung) {
    DatenImpl daten;
    // Without any values the iterator is at its end from the start, so the very first access is
    // already one too many.
    FeldWerteIteratorWrapper wrapper(nullptr, daten.createIterator());
    EXPECT_FALSE(wrapper.isValid());
    try {
        wrapper.getIdentifier();
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        // Only the beginning and the end are compared, since the part after the @ is not fixed.
        EXPECT_THAT(e.what(), ::testing::StartsWith("Es wird versucht das aktuelle Element fuer den "
                                                    "FeldWerteIterator @"));
        EXPECT_THAT(e.what(), ::testing::EndsWith(" abzufragen, aber dieser iterator ist nicht gueltig."));
    }
}

}  // namespace
