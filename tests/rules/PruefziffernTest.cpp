/*
 * Checks the check digit procedures for values of twelve digits followed by one check digit. Most
 * tests go through akzeptiert, which tries the ten possible check digits on one value and returns
 * those a procedure accepts, so a test sees wrong acceptances as well as wrong refusals. Fixed
 * values pin down single results, and a seeded random run checks how many digits each procedure
 * accepts. The remaining tests cover sums beyond int, negative input and lists or values of the
 * wrong length.
 */
#include "rules/verifiers/Pruefziffern.h"

#include <climits>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/SteuernummerVerifier.h"
#include "tests/rules/FehlerText.h"

namespace sarvekrules_42_0 {
namespace {

// With factors of 1 the weighted sum is the plain digit sum, so expected values can be worked out
// by hand.
const std::vector<int> EINSEN(12, 1);

TEST(PruefziffernTest, Quersummen) {
    EXPECT_EQ(mod10(1234), 4);
    EXPECT_EQ(quersumme(0), 0);
    EXPECT_EQ(quersumme(1234), 10);
    EXPECT_EQ(iterierteQuersumme(9), 9);
    EXPECT_EQ(iterierteQuersumme(99999), 9);  // 45, then 9
    EXPECT_EQ(iterierteQuersumme(10), 1);
    // Beyond int: the caller's factors can make products this large.
    EXPECT_EQ(quersumme(9000000000LL), 9);
    // The braced list compiles because the three helpers share one signature.
    for (auto helfer : {mod10, quersumme, iterierteQuersumme}) {
        EXPECT_EQ(fehlerTextVon<std::domain_error>([&] { helfer(-1); }), "Parameter ist negativ.");
    }
}

// For each procedure: which check digits a value's first twelve digits
// accept.
std::vector<int> akzeptiert(const std::function<bool(const std::string&, int)>& verfahren,
                            const std::string& zwoelf) {
    // The digit goes in twice, as the thirteenth character and as pz, so both always agree. The
    // result is in ascending order, and an empty one means that no check digit fits the value.
    std::vector<int> ziffern;
    for (int pz = 0; pz < 10; ++pz) {
        if (verfahren(zwoelf + std::to_string(pz), pz)) {
            ziffern.push_back(pz);
        }
    }
    return ziffern;
}

TEST(PruefziffernTest, ElferRestEinsUndNrwRestZehnLassenKeineZu) {
    // Digit sum 1 with all factors 1: remainder 1.
    EXPECT_TRUE(akzeptiert([](auto& v, int pz) { return pruefe11erVerfahren(v, pz, EINSEN); }, "100000000000")
                    .empty());
    // Digit sum 3, and 11 - 3 = 8.
    EXPECT_EQ(akzeptiert([](auto& v, int pz) { return pruefe11erVerfahren(v, pz, EINSEN); }, "300000000000"),
              std::vector<int>{8});
    // Remainder 0 would give 11 - 0 = 11, which counts as 0.
    EXPECT_EQ(akzeptiert([](auto& v, int pz) { return pruefe11erVerfahren(v, pz, EINSEN); }, "000000000000"),
              std::vector<int>{0});
    const auto nrw = [](auto& v, int pz) {
        return SteuernummerVerifier::pruefe11erVerfahrenNRW(v, pz, EINSEN);
    };
    // Here the remainder itself is the check digit: 9 + 1 = 10 has no digit, while 9 + 3 = 12
    // leaves 1. The plain procedure would refuse that second value, since 11 - 1 = 10.
    EXPECT_TRUE(akzeptiert(nrw, "910000000000").empty());
    EXPECT_EQ(akzeptiert(nrw, "930000000000"), std::vector<int>{1});
}

// Without summands no digit enters the sum, which stays 0 whatever the value is.
TEST(PruefziffernTest, ZweierOhneSummandenNimmtNurNull) {
    EXPECT_EQ(
        akzeptiert([](auto& v, int pz) { return pruefe2erVerfahren(v, pz, EINSEN, {}); }, "987654321098"),
        std::vector<int>{0});
}

TEST(PruefziffernTest, ModifiziertesElferZaehltGrosseProdukteAlsZiffernsumme) {
    // 9 * 2 = 18 counts as 9; 9 with every factor 2: 12 * 9 = 108.
    const std::vector<int> zweien(12, 2);
    // From 108 it takes 2 to reach the next multiple of ten, 110.
    EXPECT_EQ(akzeptiert(
                  [&](auto& v, int pz) {
                      return SteuernummerVerifier::pruefeModifiziertes11erVerfahren(v, pz, zweien);
                  },
                  "999999999999"),
              std::vector<int>{2});
}

TEST(PruefziffernTest, WievielePruefziffernJedesVerfahrenNimmt) {
    // The fixed seed repeats the same 500 cases in each run, so a failure can be reproduced.
    std::mt19937 zufall(15);
    for (int n = 0; n < 500; ++n) {
        std::string zwoelf;
        std::vector<int> faktoren;
        std::vector<int> summanden;
        std::int64_t summe = 0;
        for (int i = 0; i < 12; ++i) {
            zwoelf += static_cast<char>('0' + zufall() % 10);
            faktoren.push_back(static_cast<int>(zufall() % 1000));
            summanden.push_back(static_cast<int>(zufall() % 10));
            // The expected sum is kept here independently of the procedures; the two remainder
            // checks below rest on it.
            summe += (zwoelf.back() - '0') * faktoren.back();
        }
        const auto anzahl = [&](auto verfahren) { return akzeptiert(verfahren, zwoelf).size(); };
        EXPECT_EQ(anzahl([&](auto& v, int pz) { return pruefe2erVerfahren(v, pz, faktoren, summanden); }),
                  1u);
        // The complement to the next multiple of ten is always a single digit, so exactly one
        // fits.
        EXPECT_EQ(anzahl([&](auto& v, int pz) {
                      return SteuernummerVerifier::pruefeModifiziertes11erVerfahren(v, pz, faktoren);
                  }),
                  1u);
        // 11 - 1 = 10 is no digit, nor is a remainder of 10.
        EXPECT_EQ(anzahl([&](auto& v, int pz) { return pruefe11erVerfahren(v, pz, faktoren); }),
                  summe % 11 == 1 ? 0u : 1u);
        EXPECT_EQ(anzahl([&](auto& v, int pz) {
                      return SteuernummerVerifier::pruefe11erVerfahrenNRW(v, pz, faktoren);
                  }),
                  summe % 11 == 10 ? 0u : 1u);
    }
}

TEST(PruefziffernTest, GrosseFaktorenRechnenIn64Bit) {
    // Multiples of 11 leave remainder 0 however large; in int the sums
    // would overflow.
    const std::vector<int> elfer(12, 11 * 195225786);
    // The factor is 2147483646, the largest multiple of 11 that an int holds. One product with 9
    // is already about 1.9 * 10^10.
    EXPECT_EQ(akzeptiert([&](auto& v, int pz) { return pruefe11erVerfahren(v, pz, elfer); }, "999999999999"),
              std::vector<int>{0});
    EXPECT_EQ(akzeptiert(
                  [&](auto& v, int pz) { return SteuernummerVerifier::pruefe11erVerfahrenNRW(v, pz, elfer); },
                  "999999999999"),
              std::vector<int>{0});
    // 10^9 times a digit: the products of the modified procedure count 1 each,
    // the iterated digit sums of the 2er-Verfahren the digit itself.
    const std::vector<int> milliarden(12, 1000000000);
    // Twelve products counting 1 each give 12, and 20 - 12 = 8. Counting each as its full digit
    // sum 9 would give 108 and so 2.
    EXPECT_EQ(akzeptiert(
                  [&](auto& v, int pz) {
                      return SteuernummerVerifier::pruefeModifiziertes11erVerfahren(v, pz, milliarden);
                  },
                  "999999999999"),
              std::vector<int>{8});
    // The two nines give 9 + 9 = 18, and 20 - 18 = 2.
    EXPECT_EQ(akzeptiert(
                  [&](auto& v, int pz) {
                      return pruefe2erVerfahren(v, pz, milliarden, {0, 0});
                  },
                  "990000000000"),
              std::vector<int>{2});
}

// The value starts with 1 on purpose: 1 - 10 = -9 and 1 * -1 = -1 are negative, whereas a 0 times
// -1 would stay 0 and not throw.
TEST(PruefziffernTest, NegativeSummandenUndFaktorenWerfen) {
    EXPECT_EQ(fehlerTextVon<std::domain_error>([] { pruefe2erVerfahren("1000000000000", 0, EINSEN, {-10}); }),
              "Parameter ist negativ.");
    EXPECT_EQ(fehlerTextVon<std::domain_error>(
                  [] { pruefe2erVerfahren("1000000000000", 0, std::vector<int>(12, -1), {0}); }),
              "Parameter ist negativ.");
}

TEST(PruefziffernTest, KurzeWerteUndFalscheFaktorlistenLesenNichtDarueberHinaus) {
    // Eleven characters are too few. All zeros with check digit 0 would pass at full length, so
    // the refusal comes from the length.
    EXPECT_FALSE(pruefe11erVerfahren("00000000000", 0, EINSEN));
    // The value is complete here, but two factors cannot cover twelve digits.
    EXPECT_FALSE(pruefe11erVerfahren("0000000000000", 0, {1, 1}));
    EXPECT_FALSE(pruefe2erVerfahren("00000000000", 0, EINSEN, {}));
    EXPECT_FALSE(SteuernummerVerifier::pruefeModifiziertes11erVerfahren("0000000000x0", 0, EINSEN));
    // The digit-level procedures refuse a factor list of the wrong length on
    // their own: all zeros would otherwise pass with check digit 0.
    const Ziffern nullen{};
    for (const std::vector<int>& faktoren :
         {std::vector<int>{}, std::vector<int>(11, 1), std::vector<int>(13, 1)}) {
        EXPECT_FALSE(pruefe11er(nullen, 0, faktoren)) << faktoren.size();
        EXPECT_FALSE(pruefe2er(nullen, 0, faktoren, {})) << faktoren.size();
        EXPECT_FALSE(pruefeModifiziert11er(nullen, 0, faktoren)) << faktoren.size();
        EXPECT_FALSE(pruefe11erNrw(nullen, 0, faktoren)) << faktoren.size();
    }
    // The counter-check: the same zeros pass once there are twelve factors.
    EXPECT_TRUE(pruefe11er(nullen, 0, EINSEN));
}

// The distance to the next multiple of ten, with 0 and not 10 when the sum is already one: 19
// gives 1, 10 gives 0. The last sum does not fit into 32 bits.
TEST(PruefziffernTest, ZehnerErgaenzung) {
    for (const auto& [summe, ziffer] :
         {std::pair<std::int64_t, int>{0, 0}, {1, 9}, {10, 0}, {19, 1}, {9000000005LL, 5}}) {
        EXPECT_EQ(zehnerErgaenzung(summe), ziffer) << summe;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
