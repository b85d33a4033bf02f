/*
 * Checks how the index rules answer on a small form whose form and USB numbers are stored with
 * holes on purpose. The fixture fills one environment, and the tests query it through ctx, add
 * fields or set the layer mask. A missing combination and a gap in a numbering both come back as
 * NICHT_AUSWERTBAR, and a set mask turns that into FALSCH. The mask stays set once assigned, so
 * unmasked expectations must come before it.
 */
#include "rules/functions/IndexStruktur.h"

#include <vector>

#include <gtest/gtest.h>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/check/FeldIndexTemplateText.h"
#include "rules/meta/IterationState.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

namespace sarvekrules_42_0 {
namespace {

// The USB form /U: UBetrag in form 1 under USB indices 1 and 3, in form 2
// under USB index 3.
class IndexStrukturTest : public ::testing::Test {
protected:
    void SetUp() override {
        setze(1, 1);
        setze(1, 3);
        setze(2, 3);
    }

    void setze(int formular, int usb) {
        umgebung.setze(RtInternalIdentifier("UBetrag", {formular, 1}, usb), "1");
    }

    // Declaration order matters: umgebung is built from datenart.meta() and ctx refers into
    // umgebung, so each needs the member above it.
    testsupport::RegelTestDatenart datenart;
    testsupport::RegelUmgebung umgebung{datenart.meta()};
    RuntimeController& ctx = umgebung.ctx;
};

TEST_F(IndexStrukturTest, IndexKombinationVorhandenUndFehlt) {
    const ValidationResult W = WAHR, N = NICHT_AUSWERTBAR, F = FALSCH;
    // a is the form and b the USB index; 0 leaves that side open. So 0, 3 finds forms 1 and 2, 0,
    // 2 finds none, and 2, 1 fails because form 2 is stored under USB index 3 alone.
    const struct {
        const char* formular;
        int a, b;
        ValidationResult vorhanden, fehlt;
    } faelle[] = {
        {"U", 0, 0, W, F}, {"R", 0, 0, F, N}, {"U", 0, 3, W, F}, {"U", 0, 2, F, N}, {"U", 2, 0, W, F},
        {"U", 3, 0, F, N}, {"U", 1, 1, W, F}, {"U", 2, 1, F, N}, {"U", 2, 3, W, F}, {"U", 1, 2, F, N},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.formular) + " " + std::to_string(fall.a) + " " +
                     std::to_string(fall.b));
        EXPECT_EQ(indexKombinationVorhanden(ctx, fall.formular, fall.a, fall.b), fall.vorhanden);
        EXPECT_EQ(indexKombinationVorhanden(ctx, fall.formular, fall.a, fall.b, IterationState({-2}, ""),
                                            FeldIndexTemplate()),
                  fall.vorhanden);
        // An absent combination gives NICHT_AUSWERTBAR here, not WAHR.
        EXPECT_EQ(indexKombinationFehlt(ctx, fall.formular, fall.a, fall.b, FeldIndexTemplate()), fall.fehlt);
    }
    // Under a layer mask no combination counts as missing.
    umgebung.ctx.getEbenenMaske() = {true, true, true};
    EXPECT_EQ(indexKombinationFehlt(ctx, "U", 0, 2, FeldIndexTemplate()), FALSCH);
}

TEST_F(IndexStrukturTest, IndexKombinationMitSchluesselCode) {
    // Form 2 of /K is named by the key "b" in KArt; its fields have no art.
    umgebung.setze(RtInternalIdentifier("KArt", {2, 1}, -2), "b");
    umgebung.setze(RtInternalIdentifier("KBetrag", {2, 1}, -2), "4");
    // With no key in the state, the quoted key of the template decides: "b" is stored in KArt, "z"
    // is not.
    const IterationState leer({}, "");
    EXPECT_EQ(
        indexKombinationVorhanden(ctx, "K", -4, -2, leer, parseFeldIndexTemplate("KBetrag@-2@-4@1#\"b\"")),
        WAHR);
    EXPECT_EQ(
        indexKombinationVorhanden(ctx, "K", -4, -2, leer, parseFeldIndexTemplate("KBetrag@-2@-4@1#\"z\"")),
        FALSCH);
    // Now the template is empty and the key comes from the state instead.
    EXPECT_EQ(indexKombinationVorhanden(ctx, "K", -6, -2, IterationState({-2, -6}, "b"), FeldIndexTemplate()),
              WAHR);
    EXPECT_EQ(indexKombinationFehlt(ctx, "K", -6, -2, IterationState({-2, -6}, "a"), FeldIndexTemplate()),
              NICHT_AUSWERTBAR);
}

TEST_F(IndexStrukturTest, UsbIndizesLueckenhaft) {
    // The sub-forms numbered 1 and 2 hold values; their USB values must run
    // from 1 without gap.
    const struct {
        // The first value goes to sub-form 1, the second to 2. Their order is irrelevant, so 2, 1
        // passes; 1, 3 lacks the 2 and a lone 2 lacks the 1. A sub-form without a value is no gap.
        std::vector<const char*> usbWerte;
        ValidationResult erwartet;
    } faelle[] = {
        {{"1", "2"}, FALSCH},      {{"2", "1"}, FALSCH}, {{"1", "3"}, NICHT_AUSWERTBAR},
        {{"2"}, NICHT_AUSWERTBAR}, {{"1"}, FALSCH},      {{}, FALSCH},
    };
    for (const auto& fall : faelle) {
        // A new environment per row keeps registered values out of the next row.
        testsupport::RegelUmgebung frisch{datenart.meta()};
        for (const int usb : {1, 2}) {
            frisch.setze(RtInternalIdentifier("UBetrag", {1, 1}, usb), "1");
        }
        int usb = 0;
        for (const char* wert : fall.usbWerte) {
            frisch.state.getUsbIndexInfo().registriereWert(RtInternalIdentifier("UNr", {1, 1}, ++usb), wert);
        }
        EXPECT_EQ(usbIndizesLueckenhaft(frisch.ctx, "U"), fall.erwartet) << fall.usbWerte.size();
        EXPECT_EQ(usbIndizesLueckenhaft(frisch.ctx, "R"), FALSCH);
        frisch.ctx.getEbenenMaske() = {true};
        EXPECT_EQ(usbIndizesLueckenhaft(frisch.ctx, "U"), FALSCH);
    }
}

TEST_F(IndexStrukturTest, IndizesLueckenhaft) {
    // Under USB index 1 only form 1, under 3 the forms 1 and 2.
    EXPECT_EQ(indizesLueckenhaft(ctx, "U", 0, 1), FALSCH);
    EXPECT_EQ(indizesLueckenhaft(ctx, "U", 0, 3), FALSCH);
    EXPECT_EQ(indizesLueckenhaft(ctx, "U", 0, 2), FALSCH);
    // USB index 1 now has forms 1 and 3. Form 2 under USB index 3 does not fill the hole, since
    // gaps are judged per USB index.
    setze(3, 1);
    EXPECT_EQ(indizesLueckenhaft(ctx, "U", 0, 1), NICHT_AUSWERTBAR);
    EXPECT_EQ(indizesLueckenhaft(ctx, "R", 0, 1), FALSCH);
    umgebung.ctx.getEbenenMaske() = {true};
    EXPECT_EQ(indizesLueckenhaft(ctx, "U", 0, 1), FALSCH);
}

}  // namespace
}  // namespace sarvekrules_42_0
