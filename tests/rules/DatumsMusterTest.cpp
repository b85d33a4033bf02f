/*
 * Checks how a date pattern is split into letters and separators, turned into a cached expression,
 * and then used to read values and write dates. Two ways of reading run over the same inputs:
 * parse answers the epoch for a value that does not fit and passes on the calendar's errors, while
 * parseGeprueft must throw a std::runtime_error in both cases. The tests share the expression
 * cache, but none needs another to have run first.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/dates/DatumParser.h"
#include "rules/dates/DatumsMuster.h"

using namespace sarvekrules_42_0;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

std::string buchstaben(const std::string& muster) {
    const std::vector<char> v = findeMusterBuchstaben(muster);
    return std::string(v.begin(), v.end());
}

std::string trenner(const std::string& muster) {
    const std::vector<char> v = findeTrennzeichen(muster);
    return std::string(v.begin(), v.end());
}

// Gives the message of the checked read's std::runtime_error, or an empty string if nothing is
// thrown. The calendar's std::out_of_range is a std::logic_error, so it passes through and fails
// the calling test.
std::string fehlerText(const DatumParser& parser) {
    try {
        parser.parseGeprueft();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "";
}

const char* const KEINE_TEILE = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const char* const UNGUELTIGE_TEILE =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

}  // namespace

// A letter is listed once for its whole group, a separator once per occurrence. The quoted T
// counts as a separator while its quotes vanish, and the group yy gives no letter.
TEST(DatumsMuster, LettersAndSeparatorsInPatternOrder) {
    EXPECT_EQ("dMy", buchstaben("dd.MM.yyyy"));
    EXPECT_EQ("yMdHms", buchstaben("yyyy-MM-dd'T'HH:mm:ss"));
    EXPECT_EQ("My", buchstaben("MM/yyyy"));
    EXPECT_EQ("", buchstaben("yy"));
    EXPECT_EQ("..", trenner("dd.MM.yyyy"));
    EXPECT_EQ("--T::", trenner("yyyy-MM-dd'T'HH:mm:ss"));
}

TEST(DatumsMuster, PatternBecomesAnAnchoredExpression) {
    std::vector<unsigned short> zahlen;
    leseZahlengruppen("05.03.2021", "dd.MM.yyyy", zahlen);
    EXPECT_EQ((std::vector<unsigned short>{5, 3, 2021}), zahlen);
    zahlen.clear();
    // The separator groups must hold the pattern's own separators.
    leseZahlengruppen("31-12-2021", "dd.MM.yyyy", zahlen);
    EXPECT_TRUE(zahlen.empty());
    leseZahlengruppen("05.03.2021x", "dd.MM.yyyy", zahlen);
    EXPECT_TRUE(zahlen.empty());
    // A value that is not UTF-8 fits no pattern.
    EXPECT_TRUE(zerlegeWert("05\xFF"
                            "03.2021",
                            "dd.MM.yyyy")
                    .empty());
    // Cached and fresh expressions agree.
    const Regex& a = cachedDatePatternRegex("dd.MM.yyyy");
    EXPECT_EQ(&a, &cachedDatePatternRegex("dd.MM.yyyy"));
}

TEST(DatumsMuster, CacheIsSharedAcrossThreads) {
    // Every thread reads the same new patterns at once; each pattern must
    // end up compiled once in the cache and read correctly everywhere.
    std::vector<std::string> muster;
    // The patterns differ only in their 0 to 39 trailing # signs. m.substr(10) skips the ten
    // characters of dd.MM.yyyy, so each value ends in the same tail as its pattern and must give
    // three parts.
    for (int i = 0; i < 40; ++i) {
        muster.push_back("dd.MM.yyyy" + std::string(static_cast<std::size_t>(i), '#'));
    }
    // Each thread writes only to its own element, and both outer vectors have their full size
    // before the threads start, so these writes need no lock.
    std::vector<std::vector<const Regex*>> gefunden(4);
    std::vector<int> fehler(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it; everything else is captured
        // by reference and outlives the threads through the joins below.
        threads.emplace_back([&, t] {
            for (const std::string& m : muster) {
                gefunden[t].push_back(&cachedDatePatternRegex(m));
                const std::string wert = "05.03.2021" + m.substr(10);
                if (zerlegeWert(wert, m).size() != 3) {
                    ++fehler[t];
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (std::size_t t = 0; t < 4; ++t) {
        // Compares addresses, so each thread must have got the very same 40 objects.
        EXPECT_EQ(gefunden[0], gefunden[t]);
        EXPECT_EQ(0, fehler[t]);
    }
}

struct ParseFall {
    const char* wert;
    const char* muster;
    const char* erwartet;  // empty: the value does not fit
};

TEST(DatumsMuster, ReadsValuesByTheirPattern) {
    const ParseFall faelle[] = {
        {"05.03.2021", "dd.MM.yyyy", "2021-03-05 00:00:00"},
        {"5.3.2021", "d.M.yyyy", "2021-03-05 00:00:00"},
        {"5.3.2021", "dd.MM.yyyy", ""},
        {"2021-03-05T14:07:09", "yyyy-MM-dd'T'HH:mm:ss", "2021-03-05 14:07:09"},
        {"03.2021", "MM.yyyy", "2021-03-01 00:00:00"},
        {"2021", "yyyy", "2021-01-01 00:00:00"},
        {"29.02.2020", "dd.MM.yyyy", "2020-02-29 00:00:00"},
    };
    // Parts that the pattern lacks count as 1 for day and month and 0 for the time: 03.2021
    // becomes 1 March 2021 at midnight. A doubled letter asks for two digits, so 5.3.2021 fits
    // d.M.yyyy but not dd.MM.yyyy.
    for (const ParseFall& f : faelle) {
        const DatumParser parser(f.wert, f.muster);
        EXPECT_EQ(*f.erwartet != '\0', parser.isZerlegbar()) << f.wert;
        if (*f.erwartet != '\0') {
            EXPECT_EQ(time_from_string(f.erwartet), parser.parse()) << f.wert;
            EXPECT_EQ(time_from_string(f.erwartet), parser.parseGeprueft()) << f.wert;
        } else {
            EXPECT_EQ(time_from_string("1970-01-01 00:00:00"), parser.parse()) << f.wert;
            EXPECT_EQ(KEINE_TEILE, fehlerText(parser)) << f.wert;
        }
    }
}

TEST(DatumsMuster, CheckedReadRejectsPartsOutOfRange) {
    const ParseFall faelle[] = {
        {"29.02", "dd.MM", ""},  // without a year there is no leap year
        {"00.03.2021", "dd.MM.yyyy", ""},
        {"31.04.2021", "dd.MM.yyyy", ""},
        {"01.13.2021", "dd.MM.yyyy", ""},
        {"01.01.1399", "dd.MM.yyyy", ""},
        {"01.01.2021 24:00", "dd.MM.yyyy HH:mm", ""},
    };
    for (const ParseFall& f : faelle) {
        EXPECT_EQ(UNGUELTIGE_TEILE, fehlerText(DatumParser(f.wert, f.muster))) << f.wert;
    }
    // The unchecked read leaves the day range to the calendar, the time
    // unchecked.
    EXPECT_THROW(DatumParser("00.03.2021", "dd.MM.yyyy").parse(), std::out_of_range);
    EXPECT_EQ(time_from_string("2021-01-02 01:00:00"),
              DatumParser("01.01.2021 25:00", "dd.MM.yyyy HH:mm").parse());
}

// The first two rows hold two bad parts each and so fix the order of the checks: day before month,
// month before year. In the last row each part is in range, but April has no day 31.
TEST(DatumsMuster, DateFromPartsThrowsTheCalendarsErrorsInOrder) {
    const struct {
        DatumsTeile teile;
        const char* text;
    } faelle[] = {
        {{{'d', 32}, {'M', 13}}, "Day of month value is out of range 1..31"},
        {{{'M', 13}, {'y', 1300}}, "Month number is out of range 1..12"},
        {{{'y', 1300}}, "Year is out of valid range: 1400..9999"},
        {{{'d', 31}, {'M', 4}, {'y', 2021}}, "Day of month is not valid for year"},
    };
    for (const auto& f : faelle) {
        try {
            dateFromParts(f.teile);
            ADD_FAILURE() << f.text;
        } catch (const std::out_of_range& fehler) {
            EXPECT_STREQ(f.text, fehler.what());
        }
    }
}

// A day is judged only as far as the given parts allow: 31 alone passes, while 29 with month 2
// also needs a leap year such as 2020.
TEST(DatumsMuster, ValidityOfParts) {
    EXPECT_TRUE(isGueltigeDatumsTeile({}));
    EXPECT_TRUE(isGueltigeDatumsTeile({{'d', 29}, {'M', 2}, {'y', 2020}}));
    EXPECT_FALSE(isGueltigeDatumsTeile({{'d', 29}, {'M', 2}}));
    EXPECT_TRUE(isGueltigeDatumsTeile({{'d', 31}}));
    EXPECT_FALSE(isGueltigeDatumsTeile({{'m', 60}}));
    EXPECT_FALSE(isGueltigeDatumsTeile({{'s', 60}}));
    EXPECT_TRUE(isGueltigeDatumsTeile({{'H', 23}, {'m', 59}, {'s', 59}}));
    EXPECT_FALSE(isGueltigerTag(0, FEHLT, FEHLT));
}

// Writing pads day and month to two digits even for d.M.yyyy. Without date letters in the pattern
// they come out unpadded, so the empty pattern joins 5, 3 and 2021 to 532021.
TEST(DatumsMuster, WritesDatesByPattern) {
    const ptime t = time_from_string("2021-03-05 14:07:09");
    EXPECT_EQ("05.03.2021 14:07:09", formatiereDatum(t, "dd.MM.yyyy HH:mm:ss"));
    EXPECT_EQ("05.03.2021", formatiereDatum(t, "d.M.yyyy"));
    EXPECT_EQ("2021-03-05T14:07:09", formatiereDatum(t, "yyyy-MM-dd'T'HH:mm:ss"));
    EXPECT_EQ("05.03.", formatiereDatum(t, "dd.MM."));
    EXPECT_EQ("5x3x2021/", formatiereDatum(t, "x/"));
    EXPECT_EQ("532021", formatiereDatum(t, ""));
}
