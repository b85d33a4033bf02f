/*
 * Checks the functions with which rules read field values, ask about their state, limit index
 * walks to the stored data and resolve index codes. Tests store rows through the fixture and read
 * them back through ctx, either by identifier or by a template resolved against kontext. Where a
 * test has a table of cases, one loop runs every row of it, so a new case is a new row. Stored
 * values, USB registrations and messages gather in umgebung during a test, so the order of storing
 * and checking matters.
 */
#include "rules/functions/WertZugriff.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/FeldIndexTemplateText.h"
#include "rules/check/FeldIteration.h"
#include "rules/functions/Begrenzung.h"
#include "rules/functions/IndexCode.h"
#include "rules/functions/KontextZugriff.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/rules/ZahlFlags.h"

namespace sarvekrules_42_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

using WertZugriffTest = RegelZeilen;

// Rows: filled, present without a value, absent, present with an empty
// stored value.
TEST_F(WertZugriffTest, AbwesendLeerUndGefuellt) {
    // The lists fill rows from 1 upwards, so in both fields row 2 is LEER and row 3 is FEHLT. Row
    // 4 is added for ZBetrag alone.
    fuelle("ZBetrag", {"12,5", LEER, FEHLT});
    fuelle("ZMenge", {"3", LEER, FEHLT});
    umgebung.setze(zeile("ZBetrag", 4), "");
    const ZahlMitFlags zwoelfEinhalb(RationalNumber("12,5"));
    // Missing: may be larger, and smaller where a sign is allowed.
    const ZahlMitFlags fehlendMit(0, false, true, true, true);
    // ZMenge takes no sign, so a missing amount can only turn out larger and the fourth argument
    // stays false.
    const ZahlMitFlags fehlendOhne(0, false, true, false, true);
    // The second argument marks the number invalid. An absent occurrence is not one that is still
    // open, so neither direction is set.
    const ZahlMitFlags abwesend(0, true, false, false, true);
    const struct {
        int zeile;
        bool existiert;
        // Goes by the presence of a stored value: row 4 is WAHR although its text then reads as
        // incomplete. WAHR alone does not promise a usable text.
        ValidationResult ausgefuellt;
        std::string roh;
        ZUVString text;
        ZahlMitFlags betrag;  // the number with sign
        ZahlMitFlags menge;   // the number without sign
        // The unchecked read does not tell row 3 from row 2. Both give the open number, where
        // getZahlWert gives an invalid one for row 3.
        ZahlMitFlags ungeprueft;
    } faelle[] = {
        {1, true, WAHR, "12,5", ZUVString("12,5", false, false), zwoelfEinhalb, {3}, zwoelfEinhalb},
        {2, true, NICHT_AUSWERTBAR, "", ZUVString::UNVOLLSTAENDIG, fehlendMit, fehlendOhne, fehlendMit},
        {3, false, FALSCH, "", ZUVString::UNGUELTIG, abwesend, abwesend, fehlendMit},
        {4, true, WAHR, "", ZUVString::UNVOLLSTAENDIG, fehlendMit, {0}, fehlendMit},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const RtInternalIdentifier id = zeile("ZBetrag", fall.zeile);
        EXPECT_EQ(existiertWert(ctx, id, false), fall.existiert);
        EXPECT_EQ(existiertWert(ctx, id, true), fall.existiert);
        EXPECT_EQ(istAusgefuellt(ctx, id, false), fall.ausgefuellt);
        EXPECT_EQ(getRohWert(ctx, id), fall.roh);
        const ZUVString text = getStringWert(ctx, id);
        // Text and flags are compared one by one, because == on ZUVString looks at the text only
        // and would miss a wrong flag.
        EXPECT_EQ(text.getWert(), fall.text.getWert());
        EXPECT_EQ(text.isUnvollstaendig(), fall.text.isUnvollstaendig());
        EXPECT_EQ(text.isUngueltig(), fall.text.isUngueltig());
        EXPECT_EQ(getStringWert(ctx, kontext, einzeln("ZBetrag", fall.zeile)).getWert(), fall.text.getWert());
        EXPECT_EQ(ZahlMitFlags(getZahlWert(ctx, id)), fall.betrag);
        EXPECT_EQ(ZahlMitFlags(getZahlWertUngeprueft(ctx, id)), fall.ungeprueft);
        // ZMenge has three rows, so the {0} in the fourth case is a filler that is not compared.
        if (fall.zeile < 4) {
            EXPECT_EQ(ZahlMitFlags(getZahlWert(ctx, kontext, einzeln("ZMenge", fall.zeile))), fall.menge);
        }
    }
}

// ZText holds the same characters as row 1 of ZDatum but yields no date and neither flag: the
// field's format decides, not the look of the value. In ZMonat, 00.05.2021 becomes 1 May 2021 and
// counts as complete.
TEST_F(WertZugriffTest, DatumNachDemMusterDesFeldes) {
    fuelle("ZDatum", {"24.12.2020", LEER, FEHLT});
    fuelle("ZMonat", {"00.05.2021"});
    fuelle("ZText", {"24.12.2020"});
    const struct {
        RtInternalIdentifier id;
        ptime datum;
        bool unvollstaendig, ungueltig;
    } faelle[] = {
        {zeile("ZDatum", 1), ptime(date(2020, 12, 24)), false, false},
        {zeile("ZDatum", 2), ptime(), true, false},
        {zeile("ZDatum", 3), ptime(), false, true},
        // A day left open is the first of the month.
        {zeile("ZMonat", 1), ptime(date(2021, 5, 1)), false, false},
        // Not a date field: no date.
        {zeile("ZText", 1), ptime(), false, false},
    };
    for (const auto& fall : faelle) {
        // The second index is the row, which tells the cases of one field apart.
        SCOPED_TRACE(fall.id.getName() + " " + std::to_string(fall.id.getIndexListe()[1]));
        const ZUVDate wert = getDatumWert(ctx, fall.id);
        // ptime() is not_a_date_time, which compares equal to itself, so cases without a date need
        // no branch of their own.
        EXPECT_EQ(wert.getDatum(), fall.datum);
        EXPECT_EQ(wert.isUnvollstaendig(), fall.unvollstaendig);
        EXPECT_EQ(wert.isUngueltig(), fall.ungueltig);
    }
    EXPECT_EQ(getDatumWert(ctx, kontext, einzeln("ZDatum", 1)).getDatum(), ptime(date(2020, 12, 24)));
}

TEST_F(WertZugriffTest, WertPraedikate) {
    const ZUVDate tag(ptime(date(2021, 1, 1)), false, false);
    const struct {
        // Pointers, because texts, dates and numbers all go through their common base. The first
        // three cases own a heap object; the others point at constants or at the local tag.
        const ZUVValue* wert;
        bool ungueltigOderUnvollstaendig;
        // Both can be FALSCH at once: an incomplete "a" is neither present nor empty. The
        // UNVOLLSTAENDIG constants leave emptiness undecided, while the UNGUELTIG ones answer
        // FALSCH to both questions.
        ValidationResult vorhanden, leer;
    } faelle[] = {
        {new ZUVString("a", false, false), false, WAHR, FALSCH},
        {new ZUVString("a", true, false), true, FALSCH, FALSCH},
        {new ZUVString("", false, false), false, FALSCH, WAHR},
        {&ZUVString::UNVOLLSTAENDIG, true, FALSCH, NICHT_AUSWERTBAR},
        {&ZUVString::UNGUELTIG, true, FALSCH, FALSCH},
        {&tag, false, WAHR, FALSCH},
        {&ZUVDate::OHNE_WERT, false, FALSCH, WAHR},
        {&ZUVDate::UNVOLLSTAENDIG, true, FALSCH, NICHT_AUSWERTBAR},
        {&ZUVRationalNumber::UNGUELTIG, true, FALSCH, FALSCH},
        {&ZUVRationalNumber::UNVOLLSTAENDIG, true, FALSCH, NICHT_AUSWERTBAR},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(istUngueltigOderUnvollstaendig(ctx, *faelle[i].wert),
                  faelle[i].ungueltigOderUnvollstaendig);
        EXPECT_EQ(istWertVorhanden(ctx, *faelle[i].wert), faelle[i].vorhanden);
        EXPECT_EQ(istWertLeer(ctx, *faelle[i].wert), faelle[i].leer);
    }
    // Exactly the cases made with new. The positions are fixed, so a case inserted before or among
    // them must be matched here, or a constant would be deleted.
    for (std::size_t i : {0, 1, 2}) {
        delete faelle[i].wert;
    }
    const struct {
        ZUVRationalNumber zahl;
        // One direction alone is enough to make a 5 incomplete, and so is the invalid flag.
        bool vollstaendig;
    } zahlen[] = {
        {ZUVRationalNumber("5"), true},
        {ZUVRationalNumber(RationalNumber(5), false, true, false, false), false},
        {ZUVRationalNumber(RationalNumber(5), false, false, true, false), false},
        {ZUVRationalNumber::UNGUELTIG, false},
        // No value is not a direction: 0 that counts as complete.
        {ZUVRationalNumber(RationalNumber(0), false, false, false, true), true},
    };
    for (const auto& fall : zahlen) {
        EXPECT_EQ(istVollstaendigeZahl(ctx, fall.zahl), fall.vollstaendig);
    }
    const ZUVString text = erzeugeZUVString(ctx, "x");
    EXPECT_EQ(text.getWert(), "x");
    EXPECT_FALSE(text.isUnvollstaendig() || text.isUngueltig());
}

TEST_F(WertZugriffTest, KontextZugriffUndMaske) {
    fuelle("ZBetrag", {"1", "2", "3"});
    // Raises two maxima with one value: the first layer goes from 1 to 2 and the second from 3 to
    // 7.
    umgebung.setze(RtInternalIdentifier("ZBetrag", {2, 7, 1}, -2), "4");
    EXPECT_EQ(getMaxIndexErsteEbene(ctx), 0);
    EXPECT_EQ(getMaxIndexWeitereEbene(ctx, 0), 2);
    EXPECT_EQ(getMaxIndexWeitereEbene(ctx, 1), 7);
    EXPECT_EQ(getMaxUsb(ctx), 1);
    EXPECT_EQ(getCheckState(ctx), &umgebung.state);
    EXPECT_EQ(getLogger(ctx), &umgebung.logger);
    // Trace is off: no time is taken.
    EXPECT_EQ(startZeitmessung(ctx), 0);
    // Starts with the wrong size and the wrong content, to show that the mask is rebuilt: one
    // false becomes three times true.
    std::vector<bool> maske{false};
    initEbenenMaske(ctx, maske);
    EXPECT_EQ(maske, std::vector<bool>(3, true));
}

TEST_F(WertZugriffTest, UsbIndexFelderFehlerhaftMeldetNichtAusgewertet) {
    UsbIndexInfo& usb = umgebung.state.getUsbIndexInfo();
    usb.registriereWert(RtInternalIdentifier("UNr", {1, 1}, 1), "7");
    EXPECT_TRUE(pruefeUsbIndexFelder(ctx));
    // The passing check must leave no message behind, so that the comparison of the whole list
    // below proves the failing call added exactly one.
    EXPECT_TRUE(umgebung.ctx.meldungen.empty());
    // A second sub-form with the same USB value.
    usb.registriereWert(RtInternalIdentifier("UNr", {1, 1}, 2), "7");
    EXPECT_FALSE(pruefeUsbIndexFelder(ctx));
    EXPECT_EQ(umgebung.ctx.meldungen,
              std::vector<std::string>{"Regel wird nicht ausgewertet, da nicht alle USB Index "
                                       "Felder korrekt angegeben sind."});
}

// A walk over rows 1 to 10 shrinks to the 3 stored rows and reports a change. A walk that already
// lies within the data, such as 1 to 3 or 2 to 2, stays as it is and reports none.
TEST_F(WertZugriffTest, BegrenzungAufDieDaten) {
    fuelle("ZBetrag", {"1", "2", "3"});
    const struct {
        FeldIndexTemplate t;
        bool mitMaske;
        bool geaendert;
        int anzahl;
    } faelle[] = {
        {zeilen("ZBetrag", 1, 10), false, true, 3},
        {zeilen("ZBetrag", 1, 10), true, true, 3},
        {zeilen("ZBetrag", 1, 3), false, false, 3},
        {zeilen("ZBetrag", 2, 2), false, false, 1},
    };
    for (const auto& fall : faelle) {
        FeldIteration it(fall.t, kontext);
        EXPECT_EQ(begrenzeAufDaten(ctx, it, fall.mitMaske), fall.geaendert);
        EXPECT_EQ(it.getAnzahlKombinationen(), fall.anzahl);
    }
    // The art layer of form /U is limited to the highest art met there.
    umgebung.setze(RtInternalIdentifier("UBetrag", {1, 1}, 2), "1");
    // Arts 1 to 3 are cut to 1 to 2, because the value above has art 2. With one index in each
    // other layer that leaves 2 x 1 x 1 = 2 combinations.
    const FeldIndexTemplate usb =
        FeldIndexTemplateBuilder().setFeldname("UBetrag").setArt(1, 3).addEbene(1).addEbene(1).build();
    FeldIteration it(usb, kontext);
    EXPECT_TRUE(begrenzeErsteEbeneAufGruppe(ctx, it));
    EXPECT_EQ(it.getAnzahlKombinationen(), 2);
}

// Key codes over the form /K, named by the key in KArt.
TEST_F(WertZugriffTest, ResolveIndexCodeSchluesselUndAndereCodes) {
    // The key "b" stands at first index 2, so a code that resolves through this key must give 2.
    umgebung.setze(RtInternalIdentifier("KArt", {2, 1}, -2), "b");
    fuelle("ZText", {"b"});
    const IterationState leer({}, "");
    // The state brings its own key, which code -6 uses. Code -4 takes the key from the template
    // after the # instead.
    const IterationState mitSchluessel({-2, -6}, "b");
    const FeldIndexTemplate literal = parseFeldIndexTemplate("KBetrag@-2@-4@1#\"b\"");
    const FeldIndexTemplate ausFeld = parseFeldIndexTemplate("KBetrag@-2@-4@1#ZText@-2@1@1@1");
    const FeldIndexTemplate ohneQuelle = FeldIndexTemplateBuilder().setFeldname("KBetrag").setArt(-2).build();
    const FeldIndexTemplate unbekannt = parseFeldIndexTemplate("KBetrag@-2@-4@1#\"z\"");
    const struct {
        int code;
        // The references bind to the locals above. The FeldIndexTemplate() written inside the
        // braces lives as long as the array, so the loop may use it.
        const IterationState& zustand;
        const FeldIndexTemplate& t;
        // Codes that cannot be resolved yet come back unchanged, as do 7 and -1. A key that is
        // known but found nowhere, like "z", gives -5 instead.
        int index;
    } faelle[] = {
        {7, leer, literal, 7},
        {-1, mitSchluessel, literal, -1},
        {-6, leer, literal, -6},
        {-6, mitSchluessel, literal, 2},
        {-4, leer, FeldIndexTemplate(), -4},
        {-4, leer, ohneQuelle, -4},
        {-4, leer, literal, 2},
        // A key taken from another occurrence needs a state.
        {-4, leer, ausFeld, -4},
        {-4, mitSchluessel, ausFeld, 2},
        {-4, leer, unbekannt, -5},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(resolveIndexCode(ctx, "K", fall.code, fall.zustand, fall.t), fall.index) << fall.code;
    }
    // This overload takes the template before the state, the reverse of the calls further up.
    EXPECT_EQ(getStringWert(ctx, einzeln("ZText", 1), kontext).getWert(), "b");
}

}  // namespace
}  // namespace sarvekrules_42_0
