/*
 * Tests the registry that maps a two-letter prefix to its validator, and then the validators'
 * answers. The registry tests settle which prefixes exist, that one shared instance serves all
 * threads, and that "GB" and "XI" are separate objects of one class. The number tests go through
 * pruefe, which looks up the validator and asks it, mostly by tables of prefix, number and
 * expected answer. Where date forms matter, a FixedClock in the test's scope sets the year, so the
 * outcome does not depend on the day of the run.
 */
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/BritannienValidator.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "tests/rules/MittagIm.h"
#include "utility/Clock.h"

using namespace sarvekrules_42_0;

namespace {

// The registry tests take this as the full set of known prefixes, so a new validator needs its
// entry here. Greece stands under "EL"; "GR" is expected to be unknown.
const std::vector<std::string> alleKuerzel = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES",
                                              "FI", "FR", "GB", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                              "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"};

// A missing validator is reported as a failure and answered with false, so the remaining cases
// still run.
bool pruefe(const std::string& kuerzel, const std::string& nummer) {
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(kuerzel);
    EXPECT_NE(validator, nullptr) << kuerzel;
    return validator != nullptr && validator->isValid(nummer);
}

struct Fall {
    const char* kuerzel;
    const char* nummer;
    bool gueltig;
};

// Taking the array by reference keeps its size, so the tables need no count or end mark.
template <std::size_t N>
void pruefeAlle(const Fall (&faelle)[N]) {
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.gueltig, pruefe(f.kuerzel, f.nummer)) << f.kuerzel << " '" << f.nummer << "'";
    }
}

}  // namespace

TEST(UstIdNrValidatorRegistryTest, HoldsTheTwentyNinePrefixesEachUnderItsOwnCode) {
    UstIdNrValidatorRegistry& registry = getUstIdNrValidatorRegistry();
    for (const std::string& kuerzel : alleKuerzel) {
        const IUstIdNrValidator* validator = registry.find(kuerzel);
        ASSERT_NE(validator, nullptr) << kuerzel;
        // Comparing the code catches two validators registered under each other's prefix, which a
        // null check would miss.
        EXPECT_EQ(kuerzel, validator->getCountryCode());
    }
}

TEST(UstIdNrValidatorRegistryTest, AnswersNullForEveryOtherPrefix) {
    UstIdNrValidatorRegistry& registry = getUstIdNrValidatorRegistry();
    const std::set<std::string> bekannt(alleKuerzel.begin(), alleKuerzel.end());
    // Goes through all 26 * 26 = 676 pairs of capitals; less the 29 known ones, 647 must give
    // null.
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            const std::string kuerzel{a, b};
            if (bekannt.count(kuerzel) == 0) {
                EXPECT_EQ(registry.find(kuerzel), nullptr) << kuerzel;
            }
        }
    }
    // The prefix must match exactly: lower case, one letter or three letters find nothing, even
    // where "GB" or "DE" would.
    for (const std::string kuerzel : {"GR", "gb", "", "G", "GBR", "de"}) {
        EXPECT_EQ(registry.find(kuerzel), nullptr) << kuerzel;
    }
}

TEST(UstIdNrValidatorRegistryTest, ServesBritainAndNorthernIrelandByTwoObjectsOfOneClass) {
    const IUstIdNrValidator* gb = getUstIdNrValidatorRegistry().find("GB");
    const IUstIdNrValidator* xi = getUstIdNrValidatorRegistry().find("XI");
    ASSERT_NE(gb, nullptr);
    ASSERT_NE(xi, nullptr);
    // Two objects are needed because each reports its own country code.
    EXPECT_NE(gb, xi);
    EXPECT_NE(dynamic_cast<const BritannienValidator*>(gb), nullptr);
    EXPECT_NE(dynamic_cast<const BritannienValidator*>(xi), nullptr);
    EXPECT_EQ("GB", gb->getCountryCode());
    EXPECT_EQ("XI", xi->getCountryCode());
}

TEST(UstIdNrValidatorRegistryTest, HasTwentyEightClassesAndOneProcessWideInstance) {
    std::set<std::string> klassen;
    for (const std::string& kuerzel : alleKuerzel) {
        // Dereferencing makes typeid name the class of the object, not the interface. The set
        // drops duplicates, so 29 prefixes give 28 names: "GB" and "XI" share one.
        klassen.insert(typeid(*getUstIdNrValidatorRegistry().find(kuerzel)).name());
    }
    EXPECT_EQ(28u, klassen.size());
    EXPECT_EQ(&getUstIdNrValidatorRegistry(), &getUstIdNrValidatorRegistry());
}

// Each test runs in a process of its own, so the threads here make the first
// call: they all get the one registry, and it answers alike for all.
TEST(UstIdNrValidatorRegistryTest, ThreadsMeetingAtTheFirstCallShareOneRegistry) {
    // Serves as a starting gate: each thread counts itself in and spins until all eight have
    // arrived, so that their first calls fall as close together as possible.
    std::atomic<int> bereit{0};
    // Both vectors have their full size before the threads start, and each thread writes only its
    // own element, so no lock is needed.
    std::vector<const UstIdNrValidatorRegistry*> gesehen(8);
    std::vector<int> gueltig(gesehen.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < gesehen.size(); ++t) {
        // The index is captured by value because the loop goes on changing it; the rest is by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            ++bereit;
            while (bereit < static_cast<int>(gesehen.size())) {
            }
            gesehen[t] = &getUstIdNrValidatorRegistry();
            for (const std::string& kuerzel : alleKuerzel) {
                // Adds 1 for each prefix that accepts the number. "DE" does, so the sums compared
                // later are not merely zeros.
                gueltig[t] += gesehen[t]->find(kuerzel)->isValid("123456788");
            }
        });
    }
    // The results may be read only once the writing threads have ended.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < gesehen.size(); ++t) {
        EXPECT_EQ(gesehen[0], gesehen[t]);
        EXPECT_EQ(gueltig[0], gueltig[t]);
    }
}

// The sample numbers and edge cases of every state, at a fixed year.
TEST(UstIdNrValidatorTest, SampleNumbers) {
    // Fixes the year for the rows that carry a date, such as those of "BG", "CZ" and "LV".
    const xarc::util::FixedClock uhr(mittagIm(2026));
    // Many refused rows differ from an accepted one in a single place: U12345675 passes for "AT",
    // while U12345674 has the wrong last digit and u12345675 the wrong case. Some bodies take two
    // check digits: "LT" accepts 123456710 as well as 123456715, and "BG" both 7512123450 and
    // 7512123451.
    const Fall faelle[] = {
        {"AT", "U12345675", true},     {"AT", "U12345674", false},   {"AT", "u12345675", false},
        {"AT", "U1234567A", false},    {"BE", "0123456749", true},   {"BE", "2123456749", false},
        {"CY", "22345670C", true},     {"DE", "123456788", true},    {"DE", "023456788", false},
        {"HR", "12345678903", true},   {"DK", "12345674", true},     {"DK", "02345674", false},
        {"EE", "101234568", true},     {"EE", "201234568", false},   {"EE", "111234568", false},
        {"EL", "123456783", true},     {"FI", "12345671", true},     {"HU", "12345676", true},
        {"PT", "123456789", true},     {"SI", "12345679", true},     {"PL", "1234567883", true},
        {"IT", "12345670017", true},   {"IT", "12345670007", false}, {"IT", "12345671017", false},
        {"LT", "123456710", true},     {"LT", "123456715", true},    {"LT", "123456789011", true},
        {"LT", "123456789016", true},  {"LU", "12345613", true},     {"MT", "12345634", true},
        {"MT", "10000034", false},     {"RO", "1234567897", true},   {"RO", "12340", true},
        {"RO", "1234", false},         {"RO", "12345678970", false}, {"SE", "123456789701", true},
        {"SE", "123456789702", false}, {"SK", "2222222200", true},   {"SK", "2212222200", false},
        {"SK", "0222222209", false},   {"BG", "123456786", true},    {"BG", "7512123450", true},
        {"BG", "7512123451", true},    {"CZ", "12345679", true},     {"CZ", "520601123", true},
        {"CZ", "540101123", false},    {"CZ", "612345670", true},    {"CZ", "7001011204", true},
        {"CZ", "7051011000", true},    {"ES", "A12345674", true},    {"ES", "A1234567D", true},
        {"ES", "X1234567L", true},     {"ES", "12345678Z", true},    {"ES", "J1234567D", false},
        {"ES", "N12345674", false},    {"FR", "32123456789", true},  {"FR", "BA123456789", true},
        {"FR", "IA123456789", false},  {"IE", "1234567T", true},     {"IE", "1A23456W", true},
        {"IE", "1234567FA", true},     {"IE", "1234567FW", false},   {"LV", "40003456781", true},
        {"LV", "31129912345", true},   {"LV", "30029912345", false}, {"NL", "123456782B01", true},
        {"NL", "123456704B02", true},  {"NL", "123456769A02", true}, {"NL", "123456708B99", true},
        {"NL", "123456782B+1", true},
    };
    pruefeAlle(faelle);
}

TEST(UstIdNrValidatorTest, BritainAndNorthernIrelandCheckAlike) {
    // The prefix stays empty because the loop below supplies it. GD500 and HA499 lie just on the
    // wrong side of the border at 500. Weighting 1 to 7 by 8 down to 2 gives 112; 112 + 82 = 194 =
    // 2 * 97, while 112 + 27 reaches 194 only with a further 55, so 123456782 and 123456727 stand
    // for two ways to pass.
    const Fall faelle[] = {
        {"", "GD123", true},      {"", "HA567", true},        {"", "GD500", false},
        {"", "HA499", false},     {"", "gd123", false},       {"", "123456782", true},
        {"", "123456727", true},  {"", "123456782001", true}, {"", "123456782000", false},
        {"", "000000000", false}, {"", "949000180", true},    {"", "12345678", false},
    };
    for (const char* kuerzel : {"GB", "XI"}) {
        for (const Fall& f : faelle) {
            EXPECT_EQ(f.gueltig, pruefe(kuerzel, f.nummer)) << kuerzel << f.nummer;
        }
    }
}

// Where a rule admits no check character at all, no last character helps.
TEST(UstIdNrValidatorTest, BodiesWithoutAnyValidCheckCharacter) {
    // The body is at fault, not the letter: 22345670C passes for "CY" in the samples.
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_FALSE(pruefe("CY", std::string("12345678") + c)) << c;
    }
    for (char c = '0'; c <= '9'; ++c) {
        // With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the digits sum to 230, and 230 mod 11 is 10,
        // which no single digit can express.
        EXPECT_FALSE(pruefe("PL", std::string("123456789") + c)) << c;
        EXPECT_FALSE(pruefe("LT", std::string("12345670") + c)) << c;
    }
}

// A two-digit year is the latest such year up to now: 29 February 00 is a
// day of 2000 in 2026 but not of 1900 in 1999. A Czech birth number cannot
// carry a year still to come this century.
TEST(UstIdNrValidatorTest, DateFormsFollowTheYearOfTheClock) {
    // One expected answer per year, so the same number can change from valid to invalid and back.
    struct JahresFall {
        const char* kuerzel;
        const char* nummer;
        bool gueltig1999;
        bool gueltig2026;
        bool gueltig2031;
    };
    // 3001010001 shows the change both ways: accepted in 1999, refused in 2026 while 2030 is still
    // ahead, accepted again in 2031.
    const JahresFall faelle[] = {
        {"BG", "0002290001", false, true, true}, {"CZ", "000229123", false, true, true},
        {"CZ", "0002290002", false, true, true}, {"LV", "29020000000", false, true, true},
        {"CZ", "3001010001", true, false, true}, {"CZ", "7001011204", true, true, true},
    };
    for (const int jahr : {1999, 2026, 2031}) {
        // Created inside the loop, so each pass has its own year and the clock is gone before the
        // next one is set.
        const xarc::util::FixedClock uhr(mittagIm(jahr));
        for (const JahresFall& f : faelle) {
            // A year other than 1999 or 2026 falls through to the last column; adding one to the
            // loop needs a column and a branch here.
            const bool erwartet = jahr == 1999 ? f.gueltig1999 : jahr == 2026 ? f.gueltig2026 : f.gueltig2031;
            EXPECT_EQ(erwartet, pruefe(f.kuerzel, f.nummer)) << jahr << " " << f.kuerzel << f.nummer;
        }
    }
}

// The national part is read as it is: no case folding, trimming or
// separators, and no length but the state's own.
TEST(UstIdNrValidatorTest, ReadsTheNationalPartUnchanged) {
    const xarc::util::FixedClock uhr(mittagIm(2026));
    // Without the blank or the lower case, each number but the empty one is valid in the samples,
    // so the refusal comes from that alone.
    const Fall faelle[] = {
        {"DE", " 123456788", false},  {"DE", "123456788 ", false}, {"DE", "123 456 788", false},
        {"ES", "a12345674", false},   {"IE", "1234567t", false},   {"NL", "123456782b01", false},
        {"FR", "ba123456789", false}, {"AT", "U1234567 5", false}, {"DE", "", false},
    };
    pruefeAlle(faelle);
    for (const std::string& kuerzel : alleKuerzel) {
        EXPECT_FALSE(pruefe(kuerzel, "")) << kuerzel;
        // A text of 99999 digits must be refused as a whole for each prefix, not read in part.
        EXPECT_FALSE(pruefe(kuerzel, std::string(99999, '1'))) << kuerzel;
    }
}
