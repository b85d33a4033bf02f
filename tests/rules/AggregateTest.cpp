#include "rules/functions/Aggregate.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/functions/Combiner.h"
#include "rules/functions/Vergleiche.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/rules/ZahlFlags.h"

namespace sarvekrules_42_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

class AggregateTest : public RegelZeilen {
protected:
    const KombinationsFilter ersteZwei = [](const IterationState& s) { return s.getIndex(2) <= 2; };
};

// Rows of ZBetrag, which allows a sign, and of ZMenge, which does not.
TEST_F(AggregateTest, ZahlenUeberZeilen) {
    enum Operanden { ZEILEN, GEFILTERT, EINZELN, KEINE };
    const struct {
        const char* was;
        std::vector<std::string> werte;
        Operanden operanden;
        int bis;
        ZahlMitFlags summeMit, summeOhne, max, min;
    } faelle[] = {
        {"10, leer, 5", {"10", LEER, "5"}, ZEILEN, 3, {15, 0, 1, 1}, {15, 0, 1}, {10, 0, 1}, {5, 0, 0, 1}},
        {"alle gefuellt", {"3", "-7", "7"}, ZEILEN, 3, {3}, {3}, {7}, {-7}},
        {"einzeln", {"3", "4"}, EINZELN, 2, {7}, {7}, {4}, {3}},
        {"keine Felder", {"3"}, KEINE, 0, {0}, {0}, {0}, {0}},
        // Limited to the rows met: more rows could follow.
        {"Zeilen bis 9", {"3", "4"}, ZEILEN, 9, {7, 0, 1, 1}, {7, 0, 1}, {4, 0, 1}, {3, 0, 0, 1}},
        {"gefiltert", {"3", "4", "5"}, GEFILTERT, 3, {7, 0, 1, 1}, {7, 0, 1, 1}, {4, 0, 1, 1}, {3, 0, 1, 1}},
        {"abwesend",
         {"3", FEHLT, "5"},
         ZEILEN,
         3,
         ungueltigeZahl(),
         ungueltigeZahl(),
         ungueltigeZahl(),
         ungueltigeZahl()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        testsupport::RegelUmgebung frisch(datenart.meta());
        RuntimeController& c = frisch.ctx;
        fuelle(frisch, "ZBetrag", fall.werte);
        fuelle(frisch, "ZMenge", fall.werte);
        const auto felder = [&](const std::string& feld) {
            switch (fall.operanden) {
                case ZEILEN:
                    return std::vector{zeilen(feld, 1, fall.bis)};
                case GEFILTERT:
                    return std::vector{zeilen(feld, 1, fall.bis, &ersteZwei)};
                case EINZELN:
                    return std::vector{einzeln(feld, 1), einzeln(feld, fall.bis)};
                default:
                    return std::vector<FeldIndexTemplate>{};
            }
        };
        EXPECT_EQ(ZahlMitFlags(summe(c, kontext, felder("ZBetrag"))), fall.summeMit);
        EXPECT_EQ(ZahlMitFlags(summe(c, kontext, felder("ZMenge"))), fall.summeOhne);
        EXPECT_EQ(ZahlMitFlags(maxWert<ZUVRationalNumber>(c, kontext, felder("ZBetrag"))), fall.max);
        EXPECT_EQ(ZahlMitFlags(minWert<ZUVRationalNumber>(c, kontext, felder("ZBetrag"))), fall.min);
    }
}

TEST_F(AggregateTest, UnsichereSummeIstBeimVergleichNichtAuswertbar) {
    fuelle("ZBetrag", {"10", LEER, "5"});
    const ZUVRationalNumber s = summe(ctx, kontext, {zeilen("ZBetrag", 1, 3)});
    EXPECT_EQ(vergleiche(ctx, 3, s, ZUVRationalNumber("15")), NICHT_AUSWERTBAR);
    fuelle("ZMenge", {"10", FEHLT, "5"});
    EXPECT_EQ(vergleiche(ctx, 3, summe(ctx, kontext, {zeilen("ZMenge", 1, 3)}), ZUVRationalNumber("0")),
              FALSCH);
}

TEST_F(AggregateTest, VerschiedeneWerte) {
    fuelle("ZText", {"A", "B", "A", LEER});
    fuelle("ZBetrag", {"1,0", "1", "2", LEER});
    fuelle("ZDatum", {"01.02.2021", "01.02.2021", "02.02.2021"});
    const struct {
        const char* was;
        ZUVRationalNumber ergebnis;
        ZahlMitFlags erwartet;
    } faelle[] = {
        {"Texte", anzahlVerschiedenerWerte<ZUVString>(ctx, kontext, {zeilen("ZText", 1, 3)}), {2}},
        {"Texte mit leerem",
         anzahlVerschiedenerWerte<ZUVString>(ctx, kontext, {zeilen("ZText", 1, 4)}),
         {2, false, true}},
        // 1,0 and 1 are one number.
        {"Zahlen", anzahlVerschiedenerWerte<ZUVRationalNumber>(ctx, kontext, {zeilen("ZBetrag", 1, 3)}), {2}},
        {"Zahlen mit leerem",
         anzahlVerschiedenerWerte<ZUVRationalNumber>(ctx, kontext, {zeilen("ZBetrag", 1, 4)}),
         {2, false, true}},
        {"Daten", anzahlVerschiedenerWerte<ZUVDate>(ctx, kontext, {zeilen("ZDatum", 1, 3)}), {2}},
        {"gefiltert",
         anzahlVerschiedenerWerte<ZUVString>(ctx, kontext, {zeilen("ZText", 1, 3, &ersteZwei)}),
         {2, false, true, true}},
        {"keine Felder", anzahlVerschiedenerWerte<ZUVString>(ctx, kontext, {}), {0}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZahlMitFlags(fall.ergebnis), fall.erwartet) << fall.was;
    }
}

// An invalid fraction is never equal to a value, so a count with one
// cannot be trusted; all of them form one element.
TEST(NumberOfDifferentValuesCombiner, UngueltigerBruchMachtDieAnzahlUngueltig) {
    NumberOfDifferentValuesCombiner<ZUVRationalNumber> combiner;
    combiner.add(ZUVRationalNumber("1"), nullptr, true);
    combiner.add(ZUVRationalNumber::UNGUELTIGER_WERT, nullptr, true);
    combiner.add(ZUVRationalNumber::UNGUELTIGER_WERT, nullptr, true);
    const ZUVRationalNumber anzahl = combiner.result(false);
    EXPECT_TRUE(anzahl.isUngueltig());
    EXPECT_EQ(anzahl.getWert(), RationalNumber(2));
}

TEST_F(AggregateTest, ErsterWert) {
    fuelle("ZText", {LEER, "X", "Y"});
    fuelle("ZBetrag", {"7", LEER});
    fuelle("ZDatum", {LEER, "01.02.2021", "03.02.2021"});
    const ZUVString text = ersterWert<ZUVString>(ctx, kontext, {zeilen("ZText", 1, 3)});
    EXPECT_EQ(text.getWert(), "X");
    EXPECT_FALSE(text.isUnvollstaendig() || text.isUngueltig());
    EXPECT_TRUE(ersterWert<ZUVString>(ctx, kontext, {zeilen("ZText", 1, 1)}).isUnvollstaendig());
    // The first value is known: the empty row after it changes nothing.
    EXPECT_EQ(ZahlMitFlags(ersterWert<ZUVRationalNumber>(ctx, kontext, {zeilen("ZBetrag", 1, 2)})),
              ZahlMitFlags(7));
    const ZUVDate datum = ersterWert<ZUVDate>(ctx, kontext, {zeilen("ZDatum", 1, 3)});
    EXPECT_EQ(datum.getDatum(), ptime(date(2021, 2, 1)));
    EXPECT_TRUE(datum.isUnvollstaendig());
    fuelle("ZMenge", {"1", FEHLT});
    EXPECT_TRUE(ersterWert<ZUVString>(ctx, kontext, {zeilen("ZMenge", 1, 2)}).isUngueltig());
    EXPECT_TRUE(ersterWert<ZUVDate>(ctx, kontext, {zeilen("ZMenge", 1, 2)}).isUngueltig());
}

TEST_F(AggregateTest, SpaetestesUndFruehestesDatum) {
    fuelle("ZDatum", {"03.02.2021", "01.02.2021", "02.02.2021", LEER});
    const struct {
        std::vector<FeldIndexTemplate> felder;
        ptime max, min;
        bool unvollstaendig, ungueltig;
    } faelle[] = {
        {{zeilen("ZDatum", 1, 3)}, ptime(date(2021, 2, 3)), ptime(date(2021, 2, 1)), false, false},
        {{zeilen("ZDatum", 1, 4)}, ptime(date(2021, 2, 3)), ptime(date(2021, 2, 1)), true, false},
        {{zeilen("ZDatum", 1, 3, &ersteZwei)}, ptime(date(2021, 2, 3)), ptime(date(2021, 2, 1)), true, false},
        {{}, ptime(), ptime(), false, false},
    };
    for (const auto& fall : faelle) {
        const ZUVDate max = maxWert<ZUVDate>(ctx, kontext, fall.felder);
        const ZUVDate min = minWert<ZUVDate>(ctx, kontext, fall.felder);
        EXPECT_EQ(max.getDatum(), fall.max);
        EXPECT_EQ(min.getDatum(), fall.min);
        EXPECT_EQ(max.isUnvollstaendig(), fall.unvollstaendig);
        EXPECT_EQ(min.isUnvollstaendig(), fall.unvollstaendig);
    }
}

// A walk over arts limited to the highest art met may miss occurrences;
// under a layer mask only a field marked for it may be walked so.
TEST_F(AggregateTest, ArtenBegrenztUnterMaske) {
    umgebung.setze(RtInternalIdentifier("UBetrag", {1, 1}, 1), "5");
    umgebung.setze(RtInternalIdentifier("UBetrag", {1, 1}, 2), "6");
    const std::vector<FeldIndexTemplate> arten{
        FeldIndexTemplateBuilder().setFeldname("UBetrag").setArt(1, 3).addEbene(1).addEbene(1).build()};
    EXPECT_EQ(ersterWert<ZUVString>(ctx, kontext, arten).getWert(), "5");
    EXPECT_EQ(ZahlMitFlags(ersterWert<ZUVRationalNumber>(ctx, kontext, arten)), ZahlMitFlags(5, 0, 0, 1));
    ctx.getEbenenMaske().assign(3, true);
    EXPECT_TRUE(ersterWert<ZUVString>(ctx, kontext, arten).isUngueltig());
    EXPECT_EQ(ZahlMitFlags(ersterWert<ZUVRationalNumber>(ctx, kontext, arten)), ungueltigeZahl());
    umgebung.state.markiereEindeutigesFeld("UBetrag");
    EXPECT_EQ(ersterWert<ZUVString>(ctx, kontext, arten).getWert(), "5");
    EXPECT_EQ(ZahlMitFlags(ersterWert<ZUVRationalNumber>(ctx, kontext, arten)), ZahlMitFlags(5, 0, 0, 1));
}

TEST_F(AggregateTest, UeberGegebeneWerte) {
    EXPECT_EQ(ZahlMitFlags(maxWert(ctx, std::set<ZUVRationalNumber>{})), ZahlMitFlags(0));
    EXPECT_EQ(ZahlMitFlags(minWert(ctx, std::set<ZUVRationalNumber>{})), ZahlMitFlags(0));
    const std::set<ZUVRationalNumber> zahlen{ZUVRationalNumber("3"), ZUVRationalNumber("-7"),
                                             ZUVRationalNumber(RationalNumber(5), false, true, false, false)};
    EXPECT_EQ(ZahlMitFlags(maxWert(ctx, zahlen)), ZahlMitFlags(5, false, true));
    EXPECT_EQ(ZahlMitFlags(minWert(ctx, zahlen)), ZahlMitFlags(-7));
    EXPECT_TRUE(maxWert(ctx, std::vector<ZUVDate>{}) == ZUVDate::OHNE_WERT);
    const std::vector<ZUVDate> daten{ZUVDate(ptime(date(2021, 2, 1)), false, false),
                                     ZUVDate(ptime(date(2020, 2, 1)), false, false)};
    EXPECT_EQ(maxWert(ctx, daten).getDatum(), ptime(date(2021, 2, 1)));
    EXPECT_EQ(minWert(ctx, daten).getDatum(), ptime(date(2020, 2, 1)));
}

}  // namespace
}  // namespace sarvekrules_42_0
