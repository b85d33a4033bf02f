/*
 * Tests date handling from single texts up to a whole processing step. parseDatum and
 * getTageImMonat are called directly, while CheckDatum runs on blocks built from field pairs. The
 * two parameterized suites take their rows from tables in which each row carries its own expected
 * outcome. The block cases run under a fixed clock, because whether a date lies in the future
 * depends on today, and they compare the recorded findings as a list, so a changed order fails as
 * well as a changed finding.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ResultCode.h"
#include "retrieval/CheckDatum.h"
#include "tests/retrieval/RetrievalFixture.h"
#include "utility/Clock.h"

using namespace xarc::datenabholung;
using xarc::test::Record;
using xarc::util::SimpleDate;

namespace {

struct DatumCase {
    const char* text;
    bool valid;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages;
// otherwise it would dump the struct as raw bytes.
void PrintTo(const DatumCase& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.valid ? " valid" : " invalid");
}

// The text with its signs and blanks spelled out, e.g. "2022Plus1Plus5_invalid".
std::string datumCaseName(const ::testing::TestParamInfo<DatumCase>& info) {
    std::string name;
    for (const char c : std::string(info.param.text)) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else {
            name += c == '+' ? "Plus" : c == '-' ? "Minus" : c == ' ' ? "Blank" : "_";
        }
    }
    // GoogleTest accepts only non-empty, unique names, so the empty text becomes "Empty_invalid".
    // Spelling out the blank keeps " 2024010" apart from "2024010".
    return (name.empty() ? "Empty" : name) + (info.param.valid ? "_valid" : "_invalid");
}

class ParseDatum : public ::testing::TestWithParam<DatumCase> {};

TEST_P(ParseDatum, AcceptsExactlyRealDatesFrom1890) {
    SimpleDate out(1, 1, 1);
    EXPECT_EQ(parseDatum(GetParam().text, out), GetParam().valid) << GetParam().text;
}

// The rows sit on both sides of each boundary. 1900 divides by 100 but not by 400, so 19000229 is
// refused, while 20000229 passes because 2000 divides by 400. 18891231 is the day just before the
// earliest accepted date, 18900101.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDatum,
                         ::testing::Values(DatumCase{"20240229", true}, DatumCase{"20230229", false},
                                           DatumCase{"20000229", true}, DatumCase{"19000229", false},
                                           DatumCase{"18900101", true}, DatumCase{"18891231", false},
                                           DatumCase{"20240431", false}, DatumCase{"20241231", true},
                                           DatumCase{"2024010", false}, DatumCase{"202401011", false},
                                           DatumCase{"20240001", false}, DatumCase{"20241301", false},
                                           DatumCase{"20240100", false}, DatumCase{"2024a101", false},
                                           // A sign is no digit, whatever a number conversion would take.
                                           DatumCase{"2022+1+5", false}, DatumCase{"+2024101", false},
                                           DatumCase{"2024-1-1", false}, DatumCase{" 2024010", false},
                                           DatumCase{"", false}),
                         datumCaseName);

// Month 13 makes the second call fail, and out must still hold 15 March 2024 from the first one. A
// parser that wrote its parts before checking them would fail here.
TEST(ParseDatumResult, WritesTheDateOnlyWhenValid) {
    SimpleDate out(1, 1, 1);
    ASSERT_TRUE(parseDatum("20240315", out));
    EXPECT_EQ(out, SimpleDate(2024, 3, 15));
    EXPECT_FALSE(parseDatum("20241315", out));
    EXPECT_EQ(out, SimpleDate(2024, 3, 15));
}

TEST(GetTageImMonat, FollowsTheGregorianCalendar) {
    const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int monat = 1; monat <= 12; ++monat) {
        EXPECT_EQ(getTageImMonat(2023, monat), tage[monat - 1]) << monat;
    }
    EXPECT_EQ(getTageImMonat(2024, 2), 29);
    EXPECT_EQ(getTageImMonat(1900, 2), 28);
    EXPECT_EQ(getTageImMonat(2000, 2), 29);
}

// The name becomes the test's name, so it has to be unique and alphanumeric. Each expected record
// holds ticket, field path and error code.
struct CheckDatumCase {
    const char* name;
    xarc::test::Felder felder;
    std::vector<Record> expected;
};

void PrintTo(const CheckDatumCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckDatumTest : public xarc::test::RetrievalFixture,
                       public ::testing::WithParamInterface<CheckDatumCase> {};

TEST_P(CheckDatumTest, RecordsInOrder) {
    // Today is 2024-06-15 for every case.
    xarc::util::FixedClock clock(xarc::util::LocalDateTime{2024, 6, 15, 12, 0, 0, 0});
    auto block = xarc::test::makeBlock("T1", GetParam().felder);
    CheckDatum check("Anfrage");
    // The fixed clock is not passed to the step, so it has to stay in scope until this call
    // returns.
    const int code = check.execute(&controlData, block.get(), &context, &ergebnis);
    EXPECT_EQ(xarc::test::records(ergebnis), GetParam().expected);
    EXPECT_EQ(code, GetParam().expected.empty() ? 0 : xarc::zuv2::ResultCode::CheckErrorsRecorded);
}

const std::string VON = "/Anfrage/Von";
const std::string BIS = "/Anfrage/Bis";
const std::string EXISTS = "/Anfrage/Exists";

// 10481 and 10482 cover both unreadable and future dates, for Von and Bis respectively. In
// FutureVonAfterBis, 29990101 lies after 20240615 and gives 10481; it also lies after 20240101,
// which adds 10483 on both fields, Von first. BothInvalid gets no 10483, since unreadable dates
// cannot be compared. The last case has no Exists field: a Von alone makes the section count.
INSTANTIATE_TEST_SUITE_P(
    Branches, CheckDatumTest,
    ::testing::Values(
        CheckDatumCase{"NoSection", {{"/Abholung/Exists", ""}, {"/Abholung/Von", "29990101"}}, {}},
        CheckDatumCase{"NoDates", {{EXISTS, ""}}, {}},
        CheckDatumCase{"BothToday", {{EXISTS, ""}, {VON, "20240615"}, {BIS, "20240615"}}, {}},
        CheckDatumCase{"VonTomorrow", {{EXISTS, ""}, {VON, "20240616"}}, {{"T1", VON, "10481"}}},
        CheckDatumCase{"BisTomorrow", {{EXISTS, ""}, {BIS, "20240616"}}, {{"T1", BIS, "10482"}}},
        CheckDatumCase{"VonAfterBis",
                       {{EXISTS, ""}, {VON, "20240601"}, {BIS, "20240101"}},
                       {{"T1", VON, "10483"}, {"T1", BIS, "10483"}}},
        CheckDatumCase{"FutureVonAfterBis",
                       {{EXISTS, ""}, {VON, "29990101"}, {BIS, "20240101"}},
                       {{"T1", VON, "10481"}, {"T1", VON, "10483"}, {"T1", BIS, "10483"}}},
        CheckDatumCase{"BothInvalid",
                       {{EXISTS, ""}, {VON, "20230229"}, {BIS, "18891231"}},
                       {{"T1", VON, "10481"}, {"T1", BIS, "10482"}}},
        CheckDatumCase{"BisOnlyInvalid", {{EXISTS, ""}, {BIS, "2024-01-01"}}, {{"T1", BIS, "10482"}}},
        CheckDatumCase{"SectionFromAnyField", {{VON, "2024x101"}}, {{"T1", VON, "10481"}}}),
    [](const ::testing::TestParamInfo<CheckDatumCase>& info) { return std::string(info.param.name); });

}  // namespace
