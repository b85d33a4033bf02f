/*
 * Pins down how numbers, dates and texts are compared under an integer operator code. Codes 0 to 5
 * mean >, !=, <, ==, >= and <=, while 8 to 11 ask whether two numbers lie further apart than a
 * fixed tolerance. Tables of operands and expected results drive the cases, and rejected codes are
 * checked through the text of their error. Numbers and the vergleiche entries answer with a
 * ValidationResult, which has NICHT_AUSWERTBAR as a third outcome; vergleicheDaten and
 * vergleicheStrings answer with a bool. The order of checks matters: unusable operands are
 * answered before the code is looked at.
 */
#include "rules/functions/Vergleiche.h"

#include <string>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/values/ZUVDate.h"
#include "rules/values/ZUVRationalNumber.h"
#include "rules/values/ZUVString.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/ValidationResultDruck.h"
#include "tests/rules/ZahlWerte.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

using namespace zahlwerte;

// A row reads as "a op b", so exchanging a and b changes the expected result for the ordering
// codes 0, 2, 4 and 5.
struct ZahlFall {
    int op;
    ZUVRationalNumber a;
    ZUVRationalNumber b;
    ValidationResult erwartet;
};

// The message carries the code and both operands as fractions, because every row of a table fails
// at this same source line and could not be told apart otherwise.
void pruefe(const ZahlFall& fall) {
    EXPECT_EQ(vergleicheZahlen(fall.op, fall.a, fall.b), fall.erwartet)
        << "Code " << fall.op << ": " << fall.a.getWert().toBruchString() << " gegen "
        << fall.b.getWert().toBruchString();
}

// With exact operands only WAHR and FALSCH occur. "5" against "5,0" or "5,00" shows that the
// numeric value counts and not the way it is written.
TEST(VergleicheZahlenTest, JederCodeOhneUnsicherheit) {
    const ZahlFall faelle[] = {
        {0, zahl("20,5"), zahl("10"), WAHR},
        {0, zahl("10"), zahl("20,5"), FALSCH},
        {0, zahl("5"), zahl("5"), FALSCH},
        {1, zahl("10"), zahl("20,5"), WAHR},
        {1, zahl("20,5"), zahl("10"), WAHR},
        {1, zahl("5"), zahl("5,0"), FALSCH},
        {2, zahl("10"), zahl("20,5"), WAHR},
        {2, zahl("20,5"), zahl("10"), FALSCH},
        {2, zahl("5"), zahl("5"), FALSCH},
        {3, zahl("5"), zahl("5,00"), WAHR},
        {3, zahl("-5"), zahl("5"), FALSCH},
        {4, zahl("5"), zahl("5"), WAHR},
        {4, zahl("20,5"), zahl("10"), WAHR},
        {4, zahl("10"), zahl("20,5"), FALSCH},
        {5, zahl("5"), zahl("5"), WAHR},
        {5, zahl("10"), zahl("20,5"), WAHR},
        {5, zahl("20,5"), zahl("10"), FALSCH},
        // The tolerance codes: the values differ by more than 10, 5, 2, 1.
        {8, zahl("10"), zahl("20,5"), WAHR},
        {8, zahl("20,5"), zahl("10"), WAHR},
        {8, zahl("10"), zahl("20"), FALSCH},
        {9, zahl("10"), zahl("15,5"), WAHR},
        {9, zahl("15"), zahl("10"), FALSCH},
        {10, zahl("10"), zahl("12,01"), WAHR},
        {10, zahl("10"), zahl("12"), FALSCH},
        {11, zahl("-1"), zahl("0,5"), WAHR},
        {11, zahl("1"), zahl("0"), FALSCH},
    };
    for (const ZahlFall& fall : faelle) {
        pruefe(fall);
    }
}

// A comparison that holds is NICHT_AUSWERTBAR when the open direction of a
// value could overturn it; one that does not hold is FALSCH whatever the
// directions say.
TEST(VergleicheZahlenTest, UnsichereRichtungen) {
    // groesser marks a value whose true size may be larger, kleiner one that may be smaller. Under
    // code 5, groesser("5") <= 5 holds for 5 itself but fails once the left side grows, so it is
    // NICHT_AUSWERTBAR; 5 <= groesser("5") can only become more true and stays WAHR. For code 8,
    // 10 and 20,5 are 10,5 apart: groesser("10") could shrink that gap to 10 or less,
    // kleiner("10") only widens it. With 20 the gap is exactly 10, which already fails, so the
    // direction no longer matters.
    const ZahlFall faelle[] = {
        // 5 and 5 where one may be larger.
        {3, zahl("5"), groesser("5"), NICHT_AUSWERTBAR},
        {3, kleiner("5"), zahl("5"), NICHT_AUSWERTBAR},
        {1, zahl("5"), groesser("5"), FALSCH},
        {5, groesser("5"), zahl("5"), NICHT_AUSWERTBAR},
        {5, zahl("5"), kleiner("5"), NICHT_AUSWERTBAR},
        {5, zahl("5"), groesser("5"), WAHR},
        {5, kleiner("5"), zahl("5"), WAHR},
        {4, kleiner("5"), zahl("5"), NICHT_AUSWERTBAR},
        {4, zahl("5"), groesser("5"), NICHT_AUSWERTBAR},
        {4, zahl("5"), kleiner("5"), WAHR},
        {0, kleiner("6"), zahl("5"), NICHT_AUSWERTBAR},
        {0, zahl("6"), groesser("5"), NICHT_AUSWERTBAR},
        {0, groesser("6"), kleiner("5"), WAHR},
        {2, groesser("4"), zahl("5"), NICHT_AUSWERTBAR},
        {2, zahl("4"), kleiner("5"), NICHT_AUSWERTBAR},
        {2, kleiner("4"), groesser("5"), WAHR},
        {2, groesser("6"), zahl("5"), FALSCH},
        // != and the tolerance codes look at the side of the gap.
        {1, groesser("4"), zahl("5"), NICHT_AUSWERTBAR},
        {1, zahl("4"), kleiner("5"), NICHT_AUSWERTBAR},
        {1, kleiner("4"), groesser("5"), WAHR},
        {1, kleiner("6"), zahl("5"), NICHT_AUSWERTBAR},
        {1, zahl("6"), groesser("5"), NICHT_AUSWERTBAR},
        {1, groesser("6"), kleiner("5"), WAHR},
        {8, groesser("10"), zahl("20,5"), NICHT_AUSWERTBAR},
        {8, kleiner("10"), zahl("20,5"), WAHR},
        {8, zahl("20,5"), groesser("10"), NICHT_AUSWERTBAR},
        {8, groesser("10"), zahl("20"), FALSCH},
    };
    for (const ZahlFall& fall : faelle) {
        pruefe(fall);
    }
}

// An invalid number or fraction is FALSCH under every code, != and codes
// no comparison knows included: the check comes before the code's.
TEST(VergleicheZahlenTest, UngueltigIstImmerFalsch) {
    // The range reaches past both ends of the known codes on purpose. Codes -1, 6, 7, 12 and 13
    // throw for valid numbers, so a FALSCH here shows that validity is tested first. Code 1 is the
    // other telling case: 5 and 6 differ, yet the invalid flag still gives FALSCH.
    for (int op = -1; op <= 13; ++op) {
        pruefe({op, ungueltig("5"), zahl("6"), FALSCH});
        pruefe({op, zahl("6"), ungueltig("6"), FALSCH});
        pruefe({op, BRUCH_UNGUELTIG, zahl("5"), FALSCH});
        pruefe({op, zahl("0"), BRUCH_UNGUELTIG, FALSCH});
        pruefe({op, BRUCH_UNGUELTIG, BRUCH_UNGUELTIG, FALSCH});
    }
    // A difference outside 64 bits is the invalid fraction, not a gap.
    pruefe({8, zahl("9223372036854775807"), zahl("-9223372036854775807"), FALSCH});
}

// Both numbers are valid, so the call gets as far as the code. The gap 6 and 7 between the
// ordering and the tolerance codes is rejected just like the codes outside the range. This message
// has no line end, unlike the one for dates and texts.
TEST(VergleicheZahlenTest, UnbekannteCodesWerfen) {
    for (int op : {-1, 6, 7, 12, 13}) {
        EXPECT_EQ(fehlerText([&] { vergleicheZahlen(op, zahl("1"), zahl("2")); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">");
    }
}

// vergleicheDreiwertig takes no code and answers whether two different numbers surely stay
// different. 4 lies below 5, so the gap can close if the 4 may grow or the 5 may shrink; with 6
// against 5 the dangerous directions are reversed. The expectations match those of code 1 for the
// same pairs. The rows hold unequal values only, so nothing is pinned down here for equal ones.
TEST(VergleicheZahlenTest, DreiwertigNachDerSeiteDesAbstands) {
    const struct {
        ZUVRationalNumber a;
        ZUVRationalNumber b;
        ValidationResult erwartet;
    } faelle[] = {
        {zahl("4"), zahl("5"), WAHR},
        {groesser("4"), zahl("5"), NICHT_AUSWERTBAR},
        {zahl("4"), kleiner("5"), NICHT_AUSWERTBAR},
        {kleiner("4"), groesser("5"), WAHR},
        {zahl("6"), zahl("5"), WAHR},
        {kleiner("6"), zahl("5"), NICHT_AUSWERTBAR},
        {zahl("6"), groesser("5"), NICHT_AUSWERTBAR},
        {groesser("6"), kleiner("5"), WAHR},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleicheDreiwertig(fall.a, fall.b), fall.erwartet)
            << fall.a.getWert().toBruchString() << " gegen " << fall.b.getWert().toBruchString();
    }
}

// One day apart and both at midnight, so a test can put either one first to get the earlier or the
// later operand.
const ptime MAERZ_1 = time_from_string("2024-03-01 00:00:00");
const ptime MAERZ_2 = time_from_string("2024-03-02 00:00:00");

// Each code is tried in the three possible orders of two dates. Code 4, for example, is false for
// 1 March against 2 March, true the other way round and true for a date against itself.
TEST(VergleicheDatenTest, CodesNullBisFuenf) {
    const struct {
        int op;
        bool frueher;  // 1 March against 2 March
        bool spaeter;  // 2 March against 1 March
        bool gleich;   // 1 March against itself
    } faelle[] = {
        {0, false, true, false}, {1, true, true, false}, {2, true, false, false},
        {3, false, false, true}, {4, false, true, true}, {5, true, false, true},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleicheDaten(fall.op, MAERZ_1, MAERZ_2), fall.frueher) << fall.op;
        EXPECT_EQ(vergleicheDaten(fall.op, MAERZ_2, MAERZ_1), fall.spaeter) << fall.op;
        EXPECT_EQ(vergleicheDaten(fall.op, MAERZ_1, MAERZ_1), fall.gleich) << fall.op;
    }
}

// The three codes cover different risks. Code 1 must not call a missing date different, code 3
// must not call two missing dates equal, and code 8, which throws for real dates, must return
// false here because the operands are checked before the code.
TEST(VergleicheDatenTest, OhneZeitpunktFalschVorDerPruefungDesCodes) {
    const ptime ohne(not_a_date_time);
    for (int op : {1, 3, 8}) {
        EXPECT_FALSE(vergleicheDaten(op, ohne, MAERZ_1)) << op;
        EXPECT_FALSE(vergleicheDaten(op, MAERZ_1, ohne)) << op;
        EXPECT_FALSE(vergleicheDaten(op, ohne, ohne)) << op;
    }
}

// Dates know no tolerance comparison, so 8 to 11 are as unknown here as -1 or 12. The line end
// closing the message is part of the expected text and sets it apart from the message for numbers.
TEST(VergleicheDatenTest, UnbekannteCodesEndenMitZeilenende) {
    for (int op : {-1, 6, 7, 8, 9, 10, 11, 12}) {
        EXPECT_EQ(fehlerText([&] { vergleicheDaten(op, MAERZ_1, MAERZ_2); }),
                  "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">\n");
    }
}

// An incomplete date still takes part in the comparison, but a result that holds is lowered to
// NICHT_AUSWERTBAR: 1 March < 2 March holds and is lowered, 1 March > 2 March fails and stays
// FALSCH. An invalid date gives FALSCH even where its day would satisfy the code. The constant
// UNVOLLSTAENDIG under code 1 gives FALSCH and not NICHT_AUSWERTBAR, so it must not be treated
// like a dated value with the incomplete flag.
TEST(VergleicheDatenTest, EintragMitFlags) {
    const ZUVDate erster(MAERZ_1, false, false);
    const ZUVDate zweiter(MAERZ_2, false, false);
    const ZUVDate ersterUnvollstaendig(MAERZ_1, true, false);
    const ZUVDate ersterUngueltig(MAERZ_1, false, true);
    const struct {
        int op;
        ZUVDate a;
        ZUVDate b;
        ValidationResult erwartet;
    } faelle[] = {
        {2, erster, zweiter, WAHR},
        {0, erster, zweiter, FALSCH},
        {2, ersterUnvollstaendig, zweiter, NICHT_AUSWERTBAR},
        {0, ersterUnvollstaendig, zweiter, FALSCH},
        {1, zweiter, ersterUnvollstaendig, NICHT_AUSWERTBAR},
        {2, ersterUngueltig, zweiter, FALSCH},
        {3, ZUVDate::UNGUELTIG, ZUVDate::UNGUELTIG, FALSCH},
        {3, ZUVDate::OHNE_WERT, erster, FALSCH},
        {1, ZUVDate::UNVOLLSTAENDIG, erster, FALSCH},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleiche(fall.op, fall.a, fall.b), fall.erwartet)
            << "Code " << fall.op << ": " << fall.a.getDatum() << " gegen " << fall.b.getDatum();
    }
}

// Neither case nor trailing blanks are evened out before comparing. An empty text makes both ==
// and != false, so code 1 is not simply the negation of code 3: "a" against "" fails under both.
TEST(VergleicheStringsTest, NurGleichUndUngleichByteweise) {
    const struct {
        int op;
        std::string a;
        std::string b;
        bool erwartet;
    } faelle[] = {
        {3, "abc", "abc", true},
        {3, "abc", "abd", false},
        {3, "a", "a ", false},
        {3, "A", "a", false},
        {3, "", "", false},
        {3, "", "a", false},
        {1, "abc", "abd", true},
        {1, "abc", "abc", false},
        {1, "", "", false},
        {1, "a", "", false},
        // An empty text is false before the code is looked at.
        {0, "", "a", false},
        {8, "a", "", false},
        {6, "", "", false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vergleicheStrings(fall.op, fall.a, fall.b), fall.erwartet)
            << "Code " << fall.op << ": '" << fall.a << "' gegen '" << fall.b << "'";
    }
}

// Known codes that make no sense for texts get a message of their own: one for the ordering codes,
// one for the tolerance codes. Only codes unknown everywhere fall through to the general message
// with its closing line end. Both operands must be non-empty here, since an empty one returns
// false before any code is rejected.
TEST(VergleicheStringsTest, AbgelehnteCodes) {
    const std::string ordnung =
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
    const std::string toleranz =
        "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";
    const struct {
        int op;
        std::string meldung;
    } faelle[] = {
        {0, ordnung},
        {2, ordnung},
        {4, ordnung},
        {5, ordnung},
        {8, toleranz},
        {9, toleranz},
        {10, toleranz},
        {11, toleranz},
        {-1, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <-1>\n"},
        {6, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"},
        {7, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"},
        {12, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>\n"},
        {13, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <13>\n"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehlerText([&] { vergleicheStrings(fall.op, "a", "b"); }), fall.meldung) << fall.op;
    }
}

// Each of the four text entries, wherever its operands can be given as
// plain texts: an incomplete or invalid text is FALSCH before the code is
// looked at.
TEST(VergleicheStringsTest, EintraegeMitFlags) {
    // Texts treat the incomplete flag more strictly than dates do: "abc" and "abd" differ, yet
    // code 1 gives FALSCH and not NICHT_AUSWERTBAR once either side is incomplete.
    const ZUVString abc("abc", false, false);
    const ZUVString abd("abd", false, false);
    const ZUVString abcUnvollstaendig("abc", true, false);
    const ZUVString abcUngueltig("abc", false, true);
    const ZUVString leer("", false, false);
    const struct {
        int op;
        ZUVString a;
        ZUVString b;
        ValidationResult erwartet;
    } faelle[] = {
        {3, abc, abc, WAHR},
        {1, abc, abd, WAHR},
        {3, abc, abd, FALSCH},
        {3, leer, leer, FALSCH},
        {1, abcUnvollstaendig, abd, FALSCH},
        {1, abd, abcUnvollstaendig, FALSCH},
        {3, abcUngueltig, abc, FALSCH},
        {1, abc, abcUngueltig, FALSCH},
        {0, abcUnvollstaendig, abd, FALSCH},
        {3, ZUVString::UNVOLLSTAENDIG, ZUVString::UNVOLLSTAENDIG, FALSCH},
    };
    // A plain std::string cannot carry the flags. An operand may be handed over as plain text only
    // if it has none, otherwise the call would lose the very flag the row expects to matter.
    auto ohneFlags = [](const ZUVString& t) { return !t.isUnvollstaendig() && !t.isUngueltig(); };
    for (const auto& fall : faelle) {
        const std::string& a = fall.a.getWert();
        const std::string& b = fall.b.getWert();
        // The four calls differ only in which operand is a ZUVString and which a std::string. For
        // a flagless row they must agree, so a change to one entry has to be made in the others
        // too.
        EXPECT_EQ(vergleiche(fall.op, fall.a, fall.b), fall.erwartet) << a << " " << b;
        if (ohneFlags(fall.a)) {
            EXPECT_EQ(vergleiche(fall.op, a, fall.b), fall.erwartet) << a << " " << b;
        }
        if (ohneFlags(fall.b)) {
            EXPECT_EQ(vergleiche(fall.op, fall.a, b), fall.erwartet) << a << " " << b;
        }
        if (ohneFlags(fall.a) && ohneFlags(fall.b)) {
            EXPECT_EQ(vergleiche(fall.op, a, b), fall.erwartet) << a << " " << b;
        }
    }
    // Stands outside the table because it throws. The row with code 0 and an incomplete text
    // returns FALSCH, whereas the same code with two complete texts reaches the check of the code.
    EXPECT_EQ(
        fehlerText([&] { vergleiche(0, abc, abd); }),
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
}

}  // namespace
}  // namespace sarvekrules_42_0
