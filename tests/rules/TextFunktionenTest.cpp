/*
 * Checks cutting a piece out of a ZUVString, reading such a piece as a number and counting
 * characters. Values and flags are checked apart: a range that does not fit or a piece that is no
 * number still gives an ordinary empty text or 0, while the flags come from the input text alone.
 */
#include "rules/functions/TextFunktionen.h"

#include <string>

#include <gtest/gtest.h>

namespace sarvekrules_42_0 {
namespace {

// Both flags are off, so a flag seen in a result was set by the function under test. The second
// argument is the incomplete flag, the third the invalid one.
ZUVString text(const char* wert) {
    return ZUVString(wert, false, false);
}

struct TeilFall {
    ZUVString text;
    int von;
    int bis;
    std::string erwartet;
};

TEST(TeilTextTest, ZeichenVonBisAusschliesslichBis) {
    // The range is half open: 2 to 6 of "abcdef" gives the four characters "cdef", and bis may
    // equal the length. The umlaut text has four characters in eight bytes, so a bis of 5 is
    // already beyond its end.
    const TeilFall faelle[] = {
        {text("abcdef"), 2, 6, "cdef"},
        {text("abcdef"), 0, 0, ""},
        {text("abcdef"), 0, 1, "a"},
        // bis beyond the end, von below 0 or above bis: the empty text.
        {text("abcdef"), 2, 7, ""},
        {text("abcdef"), -1, 3, ""},
        {text("abcdef"), 4, 2, ""},
        {text("abcdef"), 7, 9, ""},
        // Characters, not bytes.
        {text("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), 1, 3, "\xC3\xB6\xC3\xBC"},
        {text("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"), 0, 5, ""},
        {ZUVString::UNVOLLSTAENDIG, 0, 0, ""},
    };
    for (const TeilFall& fall : faelle) {
        EXPECT_EQ(teilText(fall.text, fall.von, fall.bis).getWert(), fall.erwartet)
            << fall.text.getWert() << " von " << fall.von << " bis " << fall.bis;
    }
}

TEST(TeilTextTest, BehaeltDieFlagsDesTextes) {
    for (const ZUVString& wert : {ZUVString("abc", true, false), ZUVString("abc", false, true),
                                  ZUVString::UNVOLLSTAENDIG, ZUVString::UNGUELTIG}) {
        // 2 lies inside "abc" and 9 beyond it: the flags must survive on the empty result too.
        for (const int bis : {2, 9}) {
            const ZUVString teil = teilText(wert, 0, bis);
            EXPECT_EQ(teil.isUnvollstaendig(), wert.isUnvollstaendig());
            EXPECT_EQ(teil.isUngueltig(), wert.isUngueltig());
        }
    }
}

struct ZahlFall {
    ZUVString text;
    int von;
    int bis;
    const char* erwartet;
};

TEST(TeilZahlTest, NurZiffernWerdenZurZahlSonst0) {
    // "DE2024X" from 2 to 7 takes in the X and gives 0; a comma, a sign or a range past the end
    // does the same.
    const ZahlFall faelle[] = {
        {text("DE2024X"), 2, 6, "2024"}, {text("DE2024X"), 2, 7, "0"}, {text("12,5"), 0, 4, "0"},
        {text("-12"), 0, 3, "0"},        {text("0042"), 0, 4, "42"},   {text("123"), 1, 9, "0"},
    };
    for (const ZahlFall& fall : faelle) {
        const ZUVRationalNumber zahl = teilZahl(fall.text, fall.von, fall.bis);
        EXPECT_EQ(zahl.getWert(), RationalNumber(std::string(fall.erwartet))) << fall.text.getWert();
        // The fallback 0 has a value and no flag, so a caller cannot tell it from a text that
        // really reads "0".
        EXPECT_FALSE(zahl.isUngueltig() || zahl.getFlag2() || zahl.getFlag3() || !zahl.hasWert());
    }
}

TEST(TeilZahlTest, ErsteUndZweiteFlagVomText) {
    const ZUVRationalNumber ungueltig = teilZahl(ZUVString("12a", false, true), 0, 3);
    EXPECT_TRUE(ungueltig.isUngueltig());
    EXPECT_FALSE(ungueltig.getFlag2() || ungueltig.getFlag3());
    EXPECT_EQ(ungueltig.getWert(), RationalNumber(0));

    const ZUVRationalNumber fehlt = teilZahl(ZUVString::UNVOLLSTAENDIG, 0, 2);
    EXPECT_FALSE(fehlt.isUngueltig() || fehlt.getFlag3() || !fehlt.hasWert());
    EXPECT_TRUE(fehlt.getFlag2());
}

TEST(LaengeTest, ZaehltZeichenMitDenFlagsDesTextes) {
    // The literal is split because the e would otherwise be read as a further hex digit of \x9F.
    // Seven bytes make six characters.
    const ZUVRationalNumber umlaute =
        laenge(text("Stra\xC3\x9F"
                    "e"));
    EXPECT_EQ(umlaute.getWert(), RationalNumber(6));
    EXPECT_FALSE(umlaute.isUngueltig() || umlaute.isUnvollstaendig());

    const ZUVRationalNumber fehlt = laenge(ZUVString::UNVOLLSTAENDIG);
    EXPECT_EQ(fehlt.getWert(), RationalNumber(0));
    EXPECT_TRUE(fehlt.getFlag2());
    EXPECT_FALSE(fehlt.getFlag3() || fehlt.isUngueltig());

    EXPECT_TRUE(laenge(ZUVString::UNGUELTIG).isUngueltig());
}

}  // namespace
}  // namespace sarvekrules_42_0
