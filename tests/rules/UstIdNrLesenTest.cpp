/*
 * Compares the in-place readers leseInt, leseLong, Ziffern and ZiffernRest with slower
 * counterparts: boost::lexical_cast and the static helpers of UstIdNrValidatorBase. Both sides
 * read the same edge texts and seeded random texts, and an answer must match in value as well as
 * in refusal. To make that possible, the helpers in the anonymous namespace turn a failed read
 * into nullopt or an empty vector. The helpers on the reference side are then pinned by fixed
 * examples of their own, since agreement alone would not show that the shared answer is right.
 */
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include "rules/base/GanzzahlText.h"
#include "rules/verifiers/UstIdNrLesen.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

using namespace sarvekrules_42_0;

namespace {

// Adds nothing to the base; it gives the character tests an object to be called on.
struct Basis : UstIdNrValidatorBase {};

// The cast takes the text as a whole or throws, so trailing characters and values outside 32 bits
// both end as nullopt.
std::optional<int32_t> perLexicalCastInt(const std::string& text) {
    try {
        return boost::lexical_cast<int32_t>(text);
    } catch (const boost::bad_lexical_cast&) {
        return std::nullopt;
    }
}

std::optional<int64_t> perLexicalCastLong(const std::string& text) {
    try {
        // Casts to long long and returns int64_t, so the 64-bit limits in grenzTexte are the edge
        // here.
        return boost::lexical_cast<long long>(text);
    } catch (const boost::bad_lexical_cast&) {
        return std::nullopt;
    }
}

// Refused digits become an empty vector, which is also what toZiffern answers for such text, so
// the two results can be compared directly.
std::vector<int> alsVektor(const ustidnr::Ziffern& d) {
    std::vector<int> werte;
    if (d.gueltig()) {
        for (std::size_t i = 0; i < d.size(); ++i) {
            werte.push_back(d[i]);
        }
    }
    return werte;
}

// Texts near the edges of both readers: signs, blanks, letters, bytes above
// 127, leading zeros and the limits of 32 and 64 bits.
std::vector<std::string> grenzTexte() {
    // Neighbours in the list differ by one around each limit: 2147483647 still fits 32 bits,
    // 2147483648 needs the long reader. The form with leading zeros is longer than a 64-bit number
    // yet its value fits 32 bits, so a reader may not judge by length.
    std::vector<std::string> texte = {"",
                                      "+",
                                      "-",
                                      "+-1",
                                      "--1",
                                      "0",
                                      "-0",
                                      "+0",
                                      "007",
                                      " 1",
                                      "1 ",
                                      "1\t",
                                      "\xC3\xA4",
                                      "2147483647",
                                      "2147483648",
                                      "-2147483648",
                                      "-2147483649",
                                      "+2147483647",
                                      "00000000000000000002147483647",
                                      "9223372036854775807",
                                      "9223372036854775808",
                                      "-9223372036854775808",
                                      "-9223372036854775809",
                                      "18446744073709551616",
                                      "99999999999999999999999"};
    return texte;
}

std::vector<std::string> zufallsTexte() {
    static const std::string alphabet = "0123456789+- aZ\x80\xff\t";
    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    std::mt19937 zufall(20260615);
    std::vector<std::string> texte;
    for (int i = 0; i < 200000; ++i) {
        // Lengths run from 0 to 21; the largest 64-bit value has 19 digits, so the longest texts
        // can overflow the long reader too.
        const std::size_t laenge = zufall() % 22;
        std::string text;
        // Mostly digits, so that long values and overflows come up often.
        for (std::size_t k = 0; k < laenge; ++k) {
            const unsigned wahl = zufall() % 100;
            // The alphabet holds 18 characters, 10 of them digits, and is used for 15 draws in
            // 100. So about one character in fifteen is not a digit, and many long texts stay
            // purely numeric.
            text += wahl < 85 ? static_cast<char>('0' + zufall() % 10) : alphabet[zufall() % alphabet.size()];
        }
        texte.push_back(text);
    }
    return texte;
}

}  // namespace

TEST(UstIdNrLesenTest, DigitsInPlaceEqualToZiffern) {
    for (const std::vector<std::string>& texte : {grenzTexte(), zufallsTexte()}) {
        for (const std::string& text : texte) {
            // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
            ASSERT_EQ(UstIdNrValidatorBase::toZiffern(text), alsVektor(ustidnr::Ziffern(text))) << text;
        }
    }
}

TEST(UstIdNrLesenTest, DigitsOfAGivenLengthOnly) {
    EXPECT_EQ((std::vector<int>{1, 2, 3}), alsVektor(ustidnr::Ziffern("123", 3)));
    // The given length must equal the text's length: 2 is refused for three digits just as 4 is,
    // so nothing is cut off or filled up.
    EXPECT_FALSE(ustidnr::Ziffern("123", 2).gueltig());
    EXPECT_FALSE(ustidnr::Ziffern("123", 4).gueltig());
    // An empty text is not valid even when length 0 is asked for.
    EXPECT_FALSE(ustidnr::Ziffern("", 0).gueltig());
    EXPECT_FALSE(ustidnr::Ziffern("12a", 3).gueltig());
}

TEST(UstIdNrLesenTest, IntAndLongEqualToLexicalCast) {
    for (const std::vector<std::string>& texte : {grenzTexte(), zufallsTexte()}) {
        for (const std::string& text : texte) {
            // The quotes in the message make leading and trailing blanks visible.
            ASSERT_EQ(perLexicalCastInt(text), leseInt(text)) << "'" << text << "'";
            ASSERT_EQ(perLexicalCastLong(text), leseLong(text)) << "'" << text << "'";
        }
    }
}

TEST(UstIdNrLesenTest, RemainderInPlaceEqualToModZiffernString) {
    std::mt19937 zufall(97);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Up to 39 digits, far beyond 64 bits, so the remainder has to be built without holding
        // the whole number. Length 0 leaves the remainder at its start value.
        const std::size_t laenge = zufall() % 40;
        for (std::size_t k = 0; k < laenge; ++k) {
            text += static_cast<char>('0' + zufall() % 10);
        }
        const int n = 1 + static_cast<int>(zufall() % 200);
        ustidnr::ZiffernRest rest(n);
        for (const char c : text) {
            // Takes the value of the digit, not its character, and needs the digits from left to
            // right.
            rest.haengeAn(c - '0');
        }
        ASSERT_EQ(UstIdNrValidatorBase::modZiffernString(text, n), rest.wert()) << text << " " << n;
    }
}

TEST(UstIdNrValidatorBaseTest, ReadsDigitsOrNothing) {
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), UstIdNrValidatorBase::toZiffern("0123"));
    // Empty and unreadable text give the same empty vector; a caller cannot tell them apart by the
    // result.
    for (const char* text : {"12 3", "1a", "+1", ""}) {
        EXPECT_TRUE(UstIdNrValidatorBase::toZiffern(text).empty()) << text;
    }
}

TEST(UstIdNrValidatorBaseTest, DoubledDigitSums) {
    // The digit sum of the doubled digit: 4 gives 8, 5 gives 10 and so 1, 9 gives 18 and so 9.
    const int erwartet[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(erwartet[d], UstIdNrValidatorBase::verdoppelteQuersumme(d)) << d;
    }
}

TEST(UstIdNrValidatorBaseTest, RemainderOfADigitText) {
    // 12 * 97 = 1164, and 1234 - 1164 = 70.
    EXPECT_EQ(70, UstIdNrValidatorBase::modZiffernString("1234", 97));
    EXPECT_EQ(0, UstIdNrValidatorBase::modZiffernString("", 97));
    // "NL123456704B02" as digits: longer than any integer type.
    EXPECT_EQ(1, UstIdNrValidatorBase::modZiffernString("23211234567041102", 97));
    // A letter throws here, whereas toZiffern answers it with an empty vector.
    EXPECT_THROW(UstIdNrValidatorBase::modZiffernString("12a4", 97), boost::bad_lexical_cast);
}

// Mended: a modulus of 0 or below would divide by zero.
TEST(UstIdNrValidatorBaseTest, RemainderRefusesAModulusBelowOne) {
    for (const int n : {0, -1, -97}) {
        EXPECT_THROW(UstIdNrValidatorBase::modZiffernString("1234", n), std::invalid_argument) << n;
        // The modulus is refused even for an empty text, which has no digit to divide.
        EXPECT_THROW(UstIdNrValidatorBase::modZiffernString("", n), std::invalid_argument) << n;
    }
}

TEST(UstIdNrValidatorBaseTest, CharacterClasses) {
    const Basis basis;
    EXPECT_FALSE(basis.istGrossbuchstabe('a'));
    EXPECT_TRUE(basis.istGrossbuchstabe('A'));
    EXPECT_TRUE(basis.istGrossbuchstabe('Z'));
    // A byte above 127 is negative where char is signed; it must not count as a capital letter in
    // either case.
    EXPECT_FALSE(basis.istGrossbuchstabe('\xC4'));
    EXPECT_FALSE(basis.istZiffer(' '));
    EXPECT_TRUE(basis.istZiffer('0'));
    EXPECT_TRUE(basis.istZiffer('9'));
}

TEST(UstIdNrLesenTest, IntReadsOneSignAndDigitsOnly) {
    EXPECT_EQ(5, leseInt("+5"));
    EXPECT_EQ(-5, leseInt("-5"));
    for (const char* text : {"5 ", "5a", ""}) {
        EXPECT_FALSE(leseInt(text).has_value()) << text;
    }
}
