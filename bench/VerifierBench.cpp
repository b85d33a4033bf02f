// The verifiers of predefined types: tax numbers and identification
// numbers, IBANs and BICs from the oracle tables, the 37 IBAN samples, the
// VAT-id mix of ustidnr_bench; ns per number and heap allocations per
// number. bench/stdnum_ratio.py times python-stdnum on the same numbers.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/verifiers/EWAzVerifier.h"
#include "rules/verifiers/FeldtypVordefiniertFactory.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "tests/rules/IbanBeispiele.h"
#include "tests/rules/TestDefdatenSteuernummer.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace sarvekrules_42_0;
using verifiertest::TestDefdatenSteuernummer;

const TestDefdatenSteuernummer& daten() {
    // Built on the first call and then shared, so the lambdas can pass its address without loading
    // the data again.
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
    // A file that cannot be opened yields no lines; the empty list then reaches laufe(), which
    // reports it as an error.
    while (std::getline(datei, zeile)) {
        std::istringstream spalten(zeile);
        Zeile z;
        std::string gueltig;
        std::getline(spalten, z.nummer, '\t');
        // The second column is read to get to the third; which numbers are kept is decided by
        // check() below.
        std::getline(spalten, gueltig, '\t');
        std::getline(spalten, z.anzeige, '\t');
        // Lines starting with # are dropped before check() is called. A result of 0 means
        // accepted. An empty line is no special case, as zeile[0] then gives the null character.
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
        // Comparing the two truth values serves both cases: with true, the numbers starting with
        // 23 are kept, with false the others.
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
    // An empty list must stop here, since the loop reads werte[0] without a test.
    if (werte.empty()) {
        state.SkipWithError("no values");
        return;
    }
    std::size_t i = 0;
    // Taken after the values have been prepared, so building the list does not count; what the
    // loop allocates does, including for a returned string.
    const auto vorher = xarc::testing::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pruefe(werte[i]));
        // Wraps to 0 after the last value without a division in the timed loop. The results are
        // averages over the mix: with 6 values and 8 iterations, the first two are checked twice.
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
    // The arguments are evaluated before laufe() starts, so reading the table and filtering it
    // stay outside the timing and the allocation count.
    laufe(state, spalte(nummern(mitNegativmustern), false),
          [](const std::string& wert) { return getSteuernummerVerifier().check(wert, &daten()); });
}
// Runs the benchmark twice, as negativmuster:0 and negativmuster:1; the value arrives in
// state.range(0).
BENCHMARK(BM_SteuernummerCheck)->ArgName("negativmuster")->Arg(0)->Arg(1);

void BM_SteuernummerConvertToIntern(benchmark::State& state) {
    // Takes the display column, the input form of this conversion. Numbers starting with 23 are
    // left out by nummern(false), those starting with 5 by spalte().
    laufe(state, spalte(nummern(false), true),
          [](const std::string& wert) { return getSteuernummerVerifier().convertToIntern(wert, &daten()); });
}
BENCHMARK(BM_SteuernummerConvertToIntern);

void BM_EWAzCheck(benchmark::State& state) {
    // Values of 19, 15 and 13 digits, so the time per number is an average over these lengths. The
    // verdicts are not looked at.
    const std::vector<std::string> werte{"2801412345678901236", "9102412345678901233", "2313412345678901231",
                                         "510151231567899",     "1113012345673",       "2171012345674"};
    laufe(state, werte, [](const std::string& wert) { return getEWAzVerifier().check(wert, &daten()); });
}
BENCHMARK(BM_EWAzCheck);

// The values of one type in the identifier oracle table, valid or not.
std::vector<std::string> kennungen(const std::string& typ) {
    std::vector<std::string> werte;
    std::ifstream datei(XARC_TEST_DATA_DIR "/rules/kennung_orakel.tsv");
    std::string zeile;
    while (std::getline(datei, zeile)) {
        std::istringstream spalten(zeile);
        std::string t;
        std::string wert;
        std::getline(spalten, t, '\t');
        std::getline(spalten, wert, '\t');
        // An exact match on the first column, so lines of other types and lines starting with #
        // drop out without a test of their own.
        if (t == typ) {
            werte.push_back(wert);
        }
    }
    return werte;
}

// The VAT-id mix of ustidnr_bench, prefix and national part joined.
std::vector<std::string> ustIdNrMix() {
    std::vector<std::string> werte;
    std::ifstream datei(XARC_USTIDNR_EINGABEN);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile[0] != '#') {
            const std::size_t tab = zeile.find('\t');
            // The tab between the columns is left out: "DE", tab, "123456789" becomes
            // "DE123456789".
            werte.push_back(zeile.substr(0, tab) + zeile.substr(tab + 1));
        }
    }
    return werte;
}

// Shared by the benchmarks of predefined types. They pass nullptr where the tax number checks pass
// the test data, so it suits types whose check needs no such data.
void pruefeTyp(benchmark::State& state, const char* typ, const std::vector<std::string>& werte) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(typ);
    // Once through first: the clock's time-zone data and the singletons load on first use.
    for (const std::string& wert : werte) {
        benchmark::DoNotOptimize(verifier.check(wert, nullptr));
    }
    // The verifier is captured by reference, which holds because laufe() runs the lambda to the
    // end before this function returns.
    laufe(state, werte, [&verifier](const std::string& wert) { return verifier.check(wert, nullptr); });
}

void BM_IdNrCheck(benchmark::State& state) {
    pruefeTyp(state, "IDNr", kennungen("IDNr"));
}
BENCHMARK(BM_IdNrCheck);

void BM_IBANCheck(benchmark::State& state) {
    // The samples are turned into strings up front, so that these conversions do not count as
    // allocations of the check.
    pruefeTyp(state, "IBAN", std::vector<std::string>(std::begin(IBAN_BEISPIELE), std::end(IBAN_BEISPIELE)));
}
BENCHMARK(BM_IBANCheck);

void BM_BICCheck(benchmark::State& state) {
    pruefeTyp(state, "BIC", kennungen("BIC"));
}
BENCHMARK(BM_BICCheck);

void BM_UStIdNrCheck(benchmark::State& state) {
    pruefeTyp(state, "UStIdNr", ustIdNrMix());
}
BENCHMARK(BM_UStIdNrCheck);

void BM_EMailCheck(benchmark::State& state) {
    // A mix of shapes: mixed case, a domain without a dot, an unusual ending, a local part full of
    // special characters and a text without an at sign.
    pruefeTyp(state, "EMail",
              {"max.mustermann@example.de", "Info@Steuer-Beratung.Berlin", "a@de", "kein@domain.invalidtld",
               "x!#$%&'*+/=?^_`{|}~-@sub-1.example.com", "ohne-at.de"});
}
BENCHMARK(BM_EMailCheck);

void BM_DatumCheck(benchmark::State& state) {
    const bool mitTag = state.range(0) != 0;
    // Type name and values hang on the same flag and must stay paired. Both lists mix plausible
    // dates with impossible ones, such as 31.04.21, as April has 30 days, or month 13 in 13.21,
    // and with a single-digit form such as 1.1.21.
    pruefeTyp(state, mitTag ? "DATUM_TTMMJJ" : "DATUM_MMJJ",
              mitTag ? std::vector<std::string>{"29.02.00", "31.04.21", "31.12.99", "32.01.21", "1.1.21"}
                     : std::vector<std::string>{"12.00", "13.21", "01.99", "00.45", "1.21"});
}
BENCHMARK(BM_DatumCheck)->ArgName("tag")->Arg(0)->Arg(1);

}  // namespace
