/*
 * Lists the known differences between two sets of rules for VAT numbers, country by country. Each
 * entry holds both rules in words, a predicate that picks out the numbers concerned, a flag and a
 * sample number. The predicates look only at what sets the two rules apart, so a match does not
 * say that a number is valid. The small functions before the table supply the digit sums, dates
 * and check digits the predicates need; most of these expect the length and digits to have been
 * tested first.
 */
#include "tests/rules/UstIdNrAbweichungen.h"

#include <cstdint>

#include "rules/dates/DatumHelfer.h"
#include "utility/StringUtil.h"

namespace {

// The empty text is ruled out here explicitly. In the predicates this test, together with one of
// the length, comes before any arithmetic on digits.
bool nurZiffern(const std::string& s) {
    return !s.empty() && xarc::util::isAllDigits(s);
}

// The digits from `pos` on as a number; the caller has checked them.
int64_t zahl(const std::string& s, std::size_t pos, std::size_t laenge) {
    // pos + laenge must not pass the end of s. The calls here read nine digits at most, far from
    // the limit of int64_t.
    int64_t wert = 0;
    for (std::size_t i = pos; i < pos + laenge; ++i) {
        wert = wert * 10 + (s[i] - '0');
    }
    return wert;
}

// Weights the characters from the start of s, one for each entry of the list; s must have at least
// that many digits, and further ones are ignored.
int gewichtet(const std::string& s, std::initializer_list<int> gewichte) {
    int summe = 0;
    std::size_t i = 0;
    for (const int w : gewichte) {
        summe += w * (s[i++] - '0');
    }
    return summe;
}

// Both bounds belong to the range.
bool zwischen(int64_t wert, int64_t von, int64_t bis) {
    return wert >= von && wert <= bis;
}

bool istTagImMonat(int tag, int monat, int jahr) {
    static const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Has to come before the table is read, as monat - 1 is its index.
    if (monat < 1 || monat > 12 || tag < 1) {
        return false;
    }
    // 1900 is divisible by 100 but not by 400 and so has no 29 February; 2000 has one.
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return tag <= laengen[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

// python-stdnum's birth-number rule (cz.rc), which sk.dph accepts as well:
// ten digits, month less 50 and 20, a year from 1954, the first nine
// digits modulo 11 as check (modulo 10 before 1985).
bool istStdnumGeburtsnummer(const std::string& s) {
    if (s.size() != 10 || !nurZiffern(s)) {
        return false;
    }
    // Two digits cover 1954 to 2053: 54 stays 1954, while 53 first gives 1953 and is moved to
    // 2053.
    int jahr = 1900 + static_cast<int>(zahl(s, 0, 2));
    if (jahr < 1954) {
        jahr += 100;
    }
    // Month 72 becomes 22 and then 2; month 20 becomes 0 and is refused by istTagImMonat.
    if (!istTagImMonat(static_cast<int>(zahl(s, 4, 2)), static_cast<int>(zahl(s, 2, 2) % 50 % 20), jahr)) {
        return false;
    }
    int64_t pruef = zahl(s, 0, 9) % 11;
    // A remainder of 10 turns into the check digit 0 for the years before 1985. From 1985 on it
    // stays 10, which no digit can equal, so the number is refused.
    if (jahr < 1985) {
        pruef %= 10;
    }
    return s[9] - '0' == pruef;
}

// Britain: T is the weighted sum of the first seven digits plus the next
// two as a number, f the first seven as a number.
int britischesT(const std::string& s) {
    // For 145641625 the weighted sum is 127, plus 25 makes 152, and 152 mod 97 is 55. Characters
    // after the ninth play no part.
    return gewichtet(s, {8, 7, 6, 5, 4, 3, 2}) + static_cast<int>(zahl(s, 7, 2));
}

bool britischNeunZiffern(const std::string& s) {
    // Twelve digits are the nine of the number with a branch suffix of three.
    return (s.size() == 9 || s.size() == 12) && nurZiffern(s);
}

bool luhn(const std::string& s) {
    int summe = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Counts from the right, so that the last digit is not doubled whatever the length. For
        // doubled digits above 4, subtracting 9 gives the digit sum: 7 becomes 14 and then 5.
        int d = s[s.size() - 1 - i] - '0';
        if (i % 2 == 1) {
            d = d > 4 ? 2 * d - 9 : 2 * d;
        }
        summe += d;
    }
    return summe % 10 == 0;
}

bool niederlaendischerRest97(const std::string& s) {
    // Starts as if NL stood before the number: by the letter rule below, N is 23 and L is 21.
    int rest = (2321 % 97);
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            rest = (rest * 10 + (c - '0')) % 97;
        } else {
            // A letter stands for two digits, A for 10 up to Z for 35, so the remainder moves up
            // by 100 and not by 10. Taking the remainder at each step keeps the value small.
            rest = (rest * 100 + (c - 'A' + 10)) % 97;
        }
    }
    return rest == 1;
}

bool lettischesDatum(const std::string& s) {
    // Day, month and two-digit year without a century; the entries for LV treat 29 February 00
    // apart for that reason.
    return sarvekrules_42_0::isGueltigesDatumNachMuster(s.substr(0, 6), "ddMMyy");
}

bool lettischePruefziffer(const std::string& s) {
    const int r = gewichtet(s, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // For 05118418143 the sum is 154, r is 0 and the check digit 3. With r equal to 4 the formula
    // would give 10, which is no digit, so such a number fails.
    return r != 4 && s[10] - '0' == (r <= 3 ? 3 - r : 14 - r);
}

bool litauischNurZweiteListe(const std::string& s) {
    if (!nurZiffern(s) || (s.size() != 9 && s.size() != 12)) {
        return false;
    }
    const bool neun = s.size() == 9;
    // Both lists are weighed up front. For 123456710 the first gives 148 and remainder 5, the
    // second 197 and remainder 10, which counts as 0 and meets the check digit.
    const int r1 = neun ? gewichtet(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 11
                        : gewichtet(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11;
    const int r2 = neun ? gewichtet(s, {3, 4, 5, 6, 7, 8, 9, 1}) % 11
                        : gewichtet(s, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11;
    const int pruef = s.back() - '0';
    // Where r1 is 10 both rules turn to the second list, and where r1 is the check digit both
    // accept. Only the remaining numbers that fit the second list set them apart.
    return r1 != 10 && r1 != pruef && r2 % 10 == pruef;
}

bool tschechischerMonat20oder70(const std::string& s) {
    // Nine digits beginning with 6 are the other form.
    return (s.size() == 10 || (s.size() == 9 && s[0] != '6')) && nurZiffern(s) &&
           (zwischen(zahl(s, 2, 2), 21, 32) || zwischen(zahl(s, 2, 2), 71, 82));
}

bool maltesischeSumme(const std::string& s) {
    // Tests the form only: eight digits without a leading 0. The weighted sum is worked out in the
    // entry that needs it.
    return s.size() == 8 && nurZiffern(s) && s[0] != '0';
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<UstIdNrAbweichung>& ustIdNrAbweichungen() {
    // The first text is the one rule, the second the other. The flag is true where the first rule
    // accepts the numbers concerned and the second refuses them, false the other way round: nine
    // digits for BE are false because only the second rule reads them. The last text is a number
    // that the predicate must match.
    static const std::vector<UstIdNrAbweichung> katalog = {
        {"BE", "ten characters only", "nine digits are read with a leading 0",
         [](const std::string& s) { return s.size() == 9 && nurZiffern(s); }, false, "127627848"},
        {"BE", "the first digit is 0 or 1", "any first digit",
         [](const std::string& s) { return s.size() == 10 && nurZiffern(s) && s[0] >= '2'; }, false,
         "2047677522"},
        {"BE", "the check part is 97 - a mod 97, 1 to 97", "a + check part divisible by 97, so also 00",
         [](const std::string& s) {
             // In the sample a is 14900558, a multiple of 97. The first rule then wants 97 as
             // check part, the second is also content with 00.
             return s.size() == 10 && nurZiffern(s) && zahl(s, 0, 8) % 97 == 0 && s.substr(8) == "00";
         },
         false, "1490055800"},
        {"BG", "a two-digit year is the latest up to now: 29 February 00 of 2000",
         "the month gives the century: 1900 (month 02) or 1800 (month 22), not leap years",
         [](const std::string& s) {
             // The length is tested first because compare throws when its start lies beyond the
             // end of the text. The same order is kept in the entries below.
             return s.size() == 10 && s.compare(0, 2, "00") == 0 && s.compare(4, 2, "29") == 0 &&
                    (s.compare(2, 2, "02") == 0 || s.compare(2, 2, "22") == 0);
         },
         true, "0002290001"},
        {"CZ", "nine-character birth numbers have a year 00 to 53",
         "years 80 to 99 of nine digits are 1880 to 1899",
         [](const std::string& s) { return s.size() == 9 && nurZiffern(s) && s[0] != '6' && s[0] >= '8'; },
         false, "913008689"},
        {"CZ", "a month above 12 is less 50 only",
         "the month is taken modulo 50 and then modulo 20 (+20, +70)", tschechischerMonat20oder70, false,
         "362421342"},
        {"CZ", "29 February 00 of nine characters is a day of 2000", "nine digits 00 are 1900, no leap year",
         [](const std::string& s) {
             // Month 52 is February raised by 50.
             return s.size() == 9 && s.compare(0, 2, "00") == 0 && s.compare(4, 2, "29") == 0 &&
                    (s.compare(2, 2, "02") == 0 || s.compare(2, 2, "52") == 0);
         },
         true, "000229123"},
        {"CZ", "ten digits divisible by 11",
         "before 1985 the first nine digits may leave 10 with the check digit 0",
         [](const std::string& s) {
             // 750222428 leaves 10 modulo 11. With the 0 behind it the ten digits leave 1 and are
             // not divisible by 11, although the older rule takes them. 54 to 84 are the years in
             // which that rule holds.
             return s.size() == 10 && nurZiffern(s) && zahl(s, 0, 9) % 11 == 10 && s[9] == '0' &&
                    zwischen(zahl(s, 0, 2), 54, 84);
         },
         false, "7502224280"},
        {"CZ", "ten digits: no year after the current one up to 53", "no bound by the current year",
         [](const std::string& s) {
             // This entry moves with the calendar: with 24 as the current year the years 25 to 53
             // match, and the range gets shorter each year.
             const int jahr = sarvekrules_42_0::aktuellesJahr() % 100;
             return s.size() == 10 && nurZiffern(s) && jahr < zahl(s, 0, 2) && zahl(s, 0, 2) < 54;
         },
         false, "3001010001"},
        {"EE", "the first two digits are 1 and 0", "any first digits",
         [](const std::string& s) { return s.size() == 9 && nurZiffern(s) && s.compare(0, 2, "10") != 0; },
         false, "358561534"},
        {"EL", "nine characters only", "eight digits are read with a leading 0",
         [](const std::string& s) { return s.size() == 8 && nurZiffern(s); }, false, "56862669"},
        {"ES", "J, U and V take a digit last, N, P, Q, R, S and W a letter",
         "every company letter takes either kind of check character",
         [](const std::string& s) {
             const bool buchstabe = s.size() == 9 && s[8] >= 'A' && s[8] <= 'Z';
             // A text of one character, so find_first_of gives 0 exactly when that character is in
             // the list. The blank stands in for an empty s, which has no first character to read.
             const std::string erste(1, s.empty() ? ' ' : s[0]);
             return s.size() == 9 && ((buchstabe && erste.find_first_of("JUV") == 0) ||
                                      (!buchstabe && erste.find_first_of("NPQRSW") == 0));
         },
         false, "J1234567D"},
        {"FR", "the nine digits carry no check of their own", "a SIREN not beginning 000 passes Luhn",
         [](const std::string& s) {
             // The nine digits 123456789 of the sample have the Luhn sum 47 and fail. Numbers
             // whose digits begin with 000 are left out, since the second rule does not ask them
             // to pass.
             return s.size() == 11 && nurZiffern(s.substr(2)) && s.compare(2, 3, "000") != 0 &&
                    !luhn(s.substr(2));
         },
         true, "32123456789"},
        {"GB", "T mod 97 is 0 or 42", "T mod 97 may also be 55 where the first three digits are 100 or more",
         [](const std::string& s) { return britischNeunZiffern(s) && britischesT(s) % 97 == 55; }, false,
         "145641625"},
        {"GB",
         "T mod 97 = 0 excludes f 100000-999999, 9490001-9700000, 9990001-9999999; 42 excludes f 1-1000000",
         "no ranges excluded",
         [](const std::string& s) {
             if (!britischNeunZiffern(s)) {
                 return false;
             }
             // For 029138967 f is 291389 and T is 127 plus 67, so 194, twice 97. The remainder 0
             // together with f in the first range makes the rules differ.
             const int64_t f = zahl(s, 0, 7);
             const int t = britischesT(s) % 97;
             return (t == 0 && (zwischen(f, 100000, 999999) || zwischen(f, 9490001, 9700000) ||
                                zwischen(f, 9990001, 9999999))) ||
                    (t == 42 && zwischen(f, 1, 1000000));
         },
         false, "029138967"},
        {"GB", "T mod 97 = 42 holds where f is 0", "42 only where the first three digits are 100 or more",
         [](const std::string& s) {
             // With seven zeros in front T is just the next two digits, so 42 is the only pair
             // that matches. The first three digits are then 000, below the 100 the second rule
             // asks for.
             return britischNeunZiffern(s) && zahl(s, 0, 7) == 0 && britischesT(s) % 97 == 42;
         },
         true, "000000042"},
        {"GB", "nine zeros are no number", "nine zeros have T mod 97 = 0",
         [](const std::string& s) { return britischNeunZiffern(s) && s.compare(0, 9, "000000000") == 0; },
         false, "000000000"},
        {"GB", "the branch suffix is not 000", "any branch suffix",
         [](const std::string& s) { return s.size() == 12 && s.compare(9, 3, "000") == 0; }, false,
         "123456782000"},
        {"GB", "five characters GD or HA only",
         "also GD8888 and HA8888 with three digits and their remainder 97",
         [](const std::string& s) {
             // Six fixed characters are followed by three digits and their remainder in two, in
             // the sample 042 and 42.
             return s.size() == 11 && (s.compare(0, 6, "GD8888") == 0 || s.compare(0, 6, "HA8888") == 0);
         },
         false, "GD888804242"},
        {"IE", "the ninth character is A to I", "also W and J to V",
         [](const std::string& s) { return s.size() == 9 && (s[8] == 'W' || (s[8] >= 'J' && s[8] <= 'V')); },
         false, "7581611LW"},
        {"IE", "the old form has a letter second", "also '+' or '*' second",
         [](const std::string& s) { return s.size() == 8 && (s[1] == '+' || s[1] == '*'); }, false,
         "8+38048J"},
        {"IE", "nine characters have seven digits first",
         "also the old form with a letter, '+' or '*' second",
         [](const std::string& s) { return s.size() == 9 && (s[1] < '0' || s[1] > '9'); }, false,
         "6Q91370II"},
        {"IT", "the first seven digits may all be 0", "the first seven digits are not all 0",
         [](const std::string& s) { return s.size() == 11 && s.compare(0, 7, "0000000") == 0; }, true,
         "00000000018"},
        {"LT", "the second weight list whenever the first misses",
         "the second list only for a remainder of 10", litauischNurZweiteListe, true, "123456710"},
        {"LV", "the date form has no check digit", "a person's number has a check digit",
         [](const std::string& s) {
             // A first digit up to 3 is where a date may stand. 290200 is left to its own entry
             // below, so that one number is not explained by two reasons. The sample has the date
             // 05 11 84, but ends in 1 where the check digit would be 3.
             return s.size() == 11 && nurZiffern(s) && s[0] <= '3' && s.compare(0, 6, "290200") != 0 &&
                    lettischesDatum(s) && !lettischePruefziffer(s);
         },
         true, "05118418141"},
        {"LV", "the check-digit form holds for every first digit", "only for a first digit above 3",
         [](const std::string& s) {
             // The same ten digits as in the entry before, now with the right check digit 3.
             return s.size() == 11 && nurZiffern(s) && s[0] <= '3' && lettischePruefziffer(s);
         },
         true, "05118418143"},
        {"LV", "a two-digit year is the latest up to now: 29 February 00 of 2000",
         "the seventh digit gives the century: 1800 and 1900 are no leap years",
         [](const std::string& s) {
             return s.size() == 11 && nurZiffern(s) && s.compare(0, 6, "290200") == 0;
         },
         true, "29020000000"},
        {"MT", "the check part is 37 - S mod 37, 1 to 37",
         "S + check part divisible by 37, so also +37 and 00",
         [](const std::string& s) {
             // Must come first: the sum and the check part below read eight characters as digits.
             if (!maltesischeSumme(s)) {
                 return false;
             }
             const int summe = gewichtet(s, {3, 4, 6, 7, 8, 9});
             const int64_t b = zahl(s, 6, 2);
             // For 37703500 the sum is 148, four times 37, so the first rule wants 37. The 00 also
             // leaves a total divisible by 37 and is thus taken by the second rule alone.
             return (summe + b) % 37 == 0 && b != 37 - summe % 37;
         },
         false, "37703500"},
        {"MT", "the first six digits exceed 100000", "the first digit is not 0",
         [](const std::string& s) { return maltesischeSumme(s) && zahl(s, 0, 6) <= 100000; }, false,
         "10000034"},
        {"NL", "nine zeros pass the weighted sum", "the first nine digits are above 0",
         [](const std::string& s) { return s.size() == 12 && s.compare(0, 9, "000000000") == 0; }, true,
         "000000000B01"},
        {"NL", "the remainder-97 form takes any letter tenth", "the tenth character is B",
         [](const std::string& s) {
             // The tenth character is left out of the digit tests, as it may be another letter. In
             // the sample A counts as 10, and the whole text leaves the remainder 1.
             return s.size() == 12 && s[9] != 'B' && nurZiffern(s.substr(0, 9)) && nurZiffern(s.substr(10)) &&
                    niederlaendischerRest97(s);
         },
         true, "123456769A02"},
        {"NL", "the remainder-97 form needs a suffix 02 to 98", "any suffix but 00",
         [](const std::string& s) {
             // Of the suffixes other than 00, only 01 and 99 lie outside 02 to 98.
             return s.size() == 12 && (s.compare(10, 2, "01") == 0 || s.compare(10, 2, "99") == 0) &&
                    nurZiffern(s.substr(0, 9)) && niederlaendischerRest97(s);
         },
         false, "177617969B01"},
        {"NL", "the suffix is read with a sign", "the suffix is two digits",
         [](const std::string& s) { return s.size() == 12 && (s[10] == '+' || s[10] == '-'); }, true,
         "123456782B+1"},
        {"PT", "the first digit may be 0", "the first digit is not 0",
         [](const std::string& s) { return s.size() == 9 && s[0] == '0'; }, true, "094995427"},
        {"RO", "five to ten characters", "also two to four",
         [](const std::string& s) { return s.size() >= 2 && s.size() <= 4; }, false, "78"},
        {"RO", "five to ten characters", "also a personal number (CNP) of thirteen digits",
         [](const std::string& s) { return s.size() == 13; }, false, "2430105987492"},
        {"RO", "the number may begin with 0", "the first digit is not 0",
         [](const std::string& s) { return s.size() >= 5 && s.size() <= 10 && s[0] == '0'; }, true,
         "0947476817"},
        {"SK", "ten digits, the third 2, 3, 4, 7, 8 or 9, the first not 0, divisible by 11",
         "also every birth number by its own rule", istStdnumGeburtsnummer, false, "0222222209"},
    };
    return katalog;
}
