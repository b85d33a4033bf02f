#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/functions/BereichFunktionen.h"
#include "rules/functions/VordefinierteWerte.h"
#include "tests/rules/ErwarteFehlerhafteCodeerzeugung.h"
#include "tests/rules/IbanBeispiele.h"
#include "tests/rules/RegelZeilen.h"
#include "tests/rules/ValidationResultDruck.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

// Zeitraum (dd.MM.yyyy-dd.MM.yyyy) and IBAN in line 1 of the forms /R[1]
// and /R[2].
class BereichUndVordefiniertTest : public RegelZeilen {
protected:
    static RtInternalIdentifier imFormular(const char* feld, int f) {
        return RtInternalIdentifier(feld, {f, 1}, -2);
    }
    static FeldIndexTemplate formulare(const char* feld, int von, int bis,
                                       const KombinationsFilter* filter = nullptr) {
        return FeldIndexTemplateBuilder()
            .setFeldname(feld)
            .setArt(-2)
            .addEbene(von, bis)
            .addEbene(1)
            .setFilter(filter)
            .build();
    }
    static FeldIndexTemplate imFormularT(const char* feld, int f) { return formulare(feld, f, f); }

    const IterationState ohneIndizes{{-2}, ""};
    const KombinationsFilter nurZweites = [](const IterationState& s) { return s.getIndex(1) == 2; };
};

TEST_F(BereichUndVordefiniertTest, BeginnUndEnde) {
    umgebung.setze(imFormular("Zeitraum", 1), "01.03.2021-31.03.2021");
    umgebung.state.markiereUngueltig(imFormular("Zeitraum", 2));
    EXPECT_EQ(bereichBeginn(ctx, imFormular("Zeitraum", 1)).getDatum(),
              time_from_string("2021-03-01 00:00:00"));
    EXPECT_EQ(bereichEnde(ctx, imFormular("Zeitraum", 1)).getDatum(),
              time_from_string("2021-03-31 00:00:00"));
    const ZUVDate abwesend = bereichBeginn(ctx, imFormular("Zeitraum", 2));
    EXPECT_TRUE(abwesend.getDatum().is_not_a_date_time());
    EXPECT_TRUE(abwesend.isUngueltig());
    // A field without date-range format has no range.
    umgebung.setze(zeile("ZText", 1), "01.03.2021-31.03.2021");
    const ZUVDate text = bereichEnde(ctx, zeile("ZText", 1));
    EXPECT_TRUE(text.getDatum().is_not_a_date_time());
    EXPECT_FALSE(text.isUngueltig() || text.isUnvollstaendig());
}

TEST_F(BereichUndVordefiniertTest, BereicheUeberschneidenSich) {
    const struct {
        const char* was;
        const char* erster;
        const char* zweiter;
        ValidationResult beide, gefiltert;
    } faelle[] = {
        {"ein Tag gemeinsam", "01.03.2021-31.03.2021", "31.03.2021-05.04.2021", WAHR, NICHT_AUSWERTBAR},
        {"getrennt", "01.03.2021-30.03.2021", "31.03.2021-05.04.2021", FALSCH, FALSCH},
        {"innen", "01.03.2021-31.03.2021", "10.03.2021-11.03.2021", WAHR, NICHT_AUSWERTBAR},
        // An end before the begin overlaps nothing.
        {"verkehrt", "31.03.2021-01.03.2021", "10.03.2021-11.03.2021", FALSCH, FALSCH},
        {"nur einer", "01.03.2021-31.03.2021", LEER, FALSCH, FALSCH},
        {"einer abwesend", "01.03.2021-31.03.2021", FEHLT, FALSCH, FALSCH},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        testsupport::RegelUmgebung frisch{datenart.meta()};
        for (const auto& [f, wert] : {std::pair<int, const char*>{1, fall.erster}, {2, fall.zweiter}}) {
            if (wert == FEHLT) {
                frisch.state.markiereUngueltig(imFormular("Zeitraum", f));
            } else if (wert != LEER) {
                frisch.setze(imFormular("Zeitraum", f), wert);
            }
        }
        EXPECT_EQ(bereicheUeberschneidenSich(frisch.ctx, ohneIndizes, {formulare("Zeitraum", 1, 2)}),
                  fall.beide);
        EXPECT_EQ(bereicheUeberschneidenSich(
                      frisch.ctx, ohneIndizes,
                      {imFormularT("Zeitraum", 1), formulare("Zeitraum", 1, 2, &nurZweites)}),
                  fall.gefiltert);
        EXPECT_EQ(bereichUeberschneidetEinen(frisch.ctx, ohneIndizes, {imFormularT("Zeitraum", 1)},
                                             {imFormularT("Zeitraum", 2)}),
                  fall.beide);
        EXPECT_EQ(bereichUeberschneidetEinen(frisch.ctx, ohneIndizes, {imFormularT("Zeitraum", 1)},
                                             {formulare("Zeitraum", 1, 2, &nurZweites)}),
                  fall.gefiltert);
        // The range of the field is not compared with itself unless listed.
        EXPECT_EQ(bereichUeberschneidetEinen(frisch.ctx, ohneIndizes, {imFormularT("Zeitraum", 2)},
                                             {imFormularT("Zeitraum", 1)}),
                  fall.zweiter == LEER || fall.zweiter == FEHLT ? FALSCH : fall.beide);
    }
}

TEST_F(BereichUndVordefiniertTest, GefuellterBereichOhneZweiDatenWirft) {
    umgebung.setze(imFormular("Zeitraum", 1), "01.03.2021-31.03.2021");
    umgebung.setze(imFormular("Zeitraum", 2), "31.02.2021-31.03.2021");
    const std::string meldung =
        "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.";
    try {
        bereicheUeberschneidenSich(ctx, ohneIndizes, {formulare("Zeitraum", 1, 2)});
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), meldung);
    }
    EXPECT_THROW(bereichUeberschneidetEinen(ctx, ohneIndizes, {imFormularT("Zeitraum", 2)},
                                            {imFormularT("Zeitraum", 1)}),
                 std::runtime_error);
}

TEST_F(BereichUndVordefiniertTest, BereichUeberschneidetEinenOhneFeldVerweigert) {
    erwarteFehlerhafteCodeerzeugung(
        [&] { bereichUeberschneidetEinen(ctx, ohneIndizes, {}, {formulare("Zeitraum", 1, 2)}); });
}

TEST_F(BereichUndVordefiniertTest, VordefinierterWert) {
    umgebung.setze(imFormular("IBAN", 1), IBAN_BEISPIELE[7]);
    umgebung.setze(imFormular("IBAN", 2), "DE83049804973595351572");
    const struct {
        const char* was;
        FeldIndexTemplate feld;
        ValidationResult gueltig, ungueltig;
    } faelle[] = {
        {"gueltige IBAN", imFormularT("IBAN", 1), WAHR, FALSCH},
        {"falsche Pruefziffer", imFormularT("IBAN", 2), FALSCH, WAHR},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(istGueltigerVordefinierterWert(ctx, ohneIndizes, fall.feld, "IBAN"), fall.gueltig);
        EXPECT_EQ(istUngueltigerVordefinierterWert(ctx, ohneIndizes, fall.feld, "IBAN"), fall.ungueltig);
    }
    // No IBAN given.
    testsupport::RegelUmgebung leer{datenart.meta()};
    EXPECT_EQ(istGueltigerVordefinierterWert(leer.ctx, ohneIndizes, imFormularT("IBAN", 1), "IBAN"), FALSCH);
    EXPECT_EQ(istUngueltigerVordefinierterWert(leer.ctx, ohneIndizes, imFormularT("IBAN", 1), "IBAN"),
              FALSCH);
    EXPECT_THROW(istGueltigerVordefinierterWert(ctx, ohneIndizes, imFormularT("IBAN", 1), "Unbekannt"),
                 std::runtime_error);
}

}  // namespace
}  // namespace sarvekrules_42_0
