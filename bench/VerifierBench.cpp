// The tax-number verifiers on the numbers of the oracle table: ns per number
// and heap allocations per number.
// bench/stdnum_ratio.py times python-stdnum on the same numbers.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "tests/rules/TestDefdatenSteuernummer.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace sarvekrules_42_0;
using verifiertest::TestDefdatenSteuernummer;

const TestDefdatenSteuernummer& daten() {
    static const TestDefdatenSteuernummer defdaten;
    return defdaten;
}

struct Zeile {
    std::string nummer;
    std::string anzeige;
};

// The table's numbers that the test data accept.
std::vector<Zeile> gueltigeNummern() {
    std::vector<Zeile> zeilen;
    std::ifstream datei(XARC_TEST_DATA_DIR "/rules/steuernummer_orakel.tsv");
    std::string zeile;
    while (std::getline(datei, zeile)) {
        std::istringstream spalten(zeile);
        Zeile z;
        std::string gueltig;
        std::getline(spalten, z.nummer, '\t');
        std::getline(spalten, gueltig, '\t');
        std::getline(spalten, z.anzeige, '\t');
        if (zeile[0] != '#' && getSteuernummerVerifier().check(z.nummer, &daten()) == 0) {
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

// With negative patterns (Lower Saxony, 23) or without.
std::vector<Zeile> nummern(bool mitNegativmustern) {
    std::vector<Zeile> auswahl;
    for (const Zeile& z : gueltigeNummern()) {
        if ((z.nummer.compare(0, 2, "23") == 0) == mitNegativmustern) {
            auswahl.push_back(z);
        }
    }
    return auswahl;
}

// Runs `pruefe` on one value a iteration, cycling through the values, and
// reports allocations per value.
template <typename Pruefe>
void laufe(benchmark::State& state, const std::vector<std::string>& werte, Pruefe pruefe) {
    if (werte.empty()) {
        state.SkipWithError("no values");
        return;
    }
    std::size_t i = 0;
    const auto vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pruefe(werte[i]));
        i = i + 1 == werte.size() ? 0 : i + 1;
    }
    state.counters["allocs_per_number"] = static_cast<double>(xarc::testing::allocationCount() - vorher) /
                                          static_cast<double>(state.iterations());
}

std::vector<std::string> spalte(const std::vector<Zeile>& zeilen, bool anzeige) {
    std::vector<std::string> werte;
    for (const Zeile& z : zeilen) {
        // The display forms of North Rhine-Westphalia differ from ours.
        if (!anzeige || z.nummer[0] != '5') {
            werte.push_back(anzeige ? z.anzeige : z.nummer);
        }
    }
    return werte;
}

void BM_SteuernummerCheck(benchmark::State& state) {
    const bool mitNegativmustern = state.range(0) != 0;
    laufe(state, spalte(nummern(mitNegativmustern), false),
          [](const std::string& wert) { return getSteuernummerVerifier().check(wert, &daten()); });
}
BENCHMARK(BM_SteuernummerCheck)->ArgName("negativmuster")->Arg(0)->Arg(1);

void BM_SteuernummerConvertToIntern(benchmark::State& state) {
    laufe(state, spalte(nummern(false), true),
          [](const std::string& wert) { return getSteuernummerVerifier().convertToIntern(wert, &daten()); });
}
BENCHMARK(BM_SteuernummerConvertToIntern);

void BM_EWAzCheck(benchmark::State& state) {
    const std::vector<std::string> werte{"2801412345678901236", "9102412345678901233", "2313412345678901231",
                                         "510151231567899",     "1113012345673",       "2171012345674"};
    laufe(state, werte, [](const std::string& wert) { return getEWAzVerifier().check(wert, &daten()); });
}
BENCHMARK(BM_EWAzCheck);

}  // namespace
