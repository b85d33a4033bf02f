#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/interfaces/IDefdatenSteuernummer.h"

// Tax data as a caller would hand them in, for the tests, the benchmark and
// the fuzz target: the display layouts of python-stdnum's de.stnr (a leading
// fixed digit becomes the prefix, "/" after the first two blocks), the
// states' public check-digit procedures, a few real tax offices per state,
// negative patterns for Lower Saxony and the 16 state abbreviations plus
// "XX", which the assessment file numbers do not know. Every member is
// public, so that a test can bend one part.
namespace verifiertest {

using namespace sarvekrules_42_0;

class TestFormat : public SteuernummerFormat {
public:
    TestFormat(std::string praefix, int finanzamt, int bezirk, int unterscheidung, std::string trenner1 = "/",
               std::string trenner2 = "/", std::string trenner3 = "")
        : praefix(std::move(praefix)),
          finanzamt(finanzamt),
          bezirk(bezirk),
          unterscheidung(unterscheidung),
          trenner1(std::move(trenner1)),
          trenner2(std::move(trenner2)),
          trenner3(std::move(trenner3)) {}

    int getAnzahlStellenBezirk() const override { return bezirk; }
    int getAnzahlStellenFinanzamt() const override { return finanzamt; }
    int getAnzahlStellenUnterscheidung() const override { return unterscheidung; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getTrenner3() const override { return trenner3; }

    std::string praefix;
    int finanzamt;
    int bezirk;
    int unterscheidung;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

class TestVerfahren : public SteuernummerPruefverfahren {
public:
    TestVerfahren(std::string name, std::vector<int> faktoren, std::vector<int> summanden = {})
        : name(std::move(name)), faktoren(std::move(faktoren)), summanden(std::move(summanden)) {}

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

using Negativmuster = std::vector<std::pair<std::string, std::string>>;

// Values by Landesnummer, looked up by index as generated data would, so
// that the benchmark measures the verifier more than the data. A number
// without value throws std::out_of_range, as a map's at() does.
template <typename T>
class NachLandesnummer {
public:
    void emplace(int nummer, T wert) {
        eintraege.at(static_cast<std::size_t>(nummer)).emplace(std::move(wert));
    }
    T& at(int nummer) { return const_cast<T&>(static_cast<const NachLandesnummer&>(*this).at(nummer)); }
    const T& at(int nummer) const {
        const std::optional<T>& eintrag = eintraege.at(static_cast<std::size_t>(nummer));
        if (!eintrag) {
            throw std::out_of_range("Landesnummer ohne Eintrag");
        }
        return *eintrag;
    }
    T& operator[](int nummer) {
        std::optional<T>& eintrag = eintraege.at(static_cast<std::size_t>(nummer));
        if (!eintrag) {
            eintrag.emplace();
        }
        return *eintrag;
    }
    // Null without value.
    const T* finde(int nummer) const {
        return nummer >= 0 && nummer < 100 && eintraege[static_cast<std::size_t>(nummer)]
                   ? &*eintraege[static_cast<std::size_t>(nummer)]
                   : nullptr;
    }

private:
    std::array<std::optional<T>, 100> eintraege;
};

// The known four-digit tax-office numbers.
class Finanzaemter {
public:
    void insert(int nummer) { bekannt.set(static_cast<std::size_t>(nummer)); }
    bool count(int nummer) const {
        return nummer >= 0 && nummer < 10000 && bekannt[static_cast<std::size_t>(nummer)];
    }

private:
    std::bitset<10000> bekannt;
};

class TestDefdatenSteuernummer : public IDefdatenSteuernummer {
public:
    TestDefdatenSteuernummer() {
        const TestFormat zehn("", 2, 3, 4);
        const TestFormat bayern("", 3, 3, 4);
        const TestFormat nrw("", 3, 4, 3);
        for (int land : {28, 11, 24, 22, 23, 27, 21}) {
            formate.emplace(land, zehn);
        }
        for (int land : {91, 92, 93}) {
            formate.emplace(land, bayern);
        }
        for (int land : {51, 52, 53, 54, 55, 56}) {
            formate.emplace(land, nrw);
        }
        for (const auto& [land, praefix] : std::map<int, std::string>{
                 {30, "0"}, {26, "0"}, {40, "0"}, {10, "0"}, {32, "2"}, {31, "1"}, {41, "1"}}) {
            formate.emplace(land, TestFormat(praefix, 2, 3, 4));
        }

        const TestVerfahren elfer("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        for (int land : {91, 92, 93, 30, 40, 10, 32, 31, 41}) {
            verfahren.emplace(land, elfer);
        }
        verfahren.emplace(22, TestVerfahren("11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}));
        verfahren.emplace(24, verfahren.at(22));
        verfahren.emplace(23, TestVerfahren("11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}));
        verfahren.emplace(11, TestVerfahren("11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}));
        const TestVerfahren zweier("2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                                   {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1});
        for (int land : {28, 26, 21}) {
            verfahren.emplace(land, zweier);
        }
        verfahren.emplace(
            27, TestVerfahren("modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}));
        for (int land : {51, 52, 53, 54, 55, 56}) {
            verfahren.emplace(land,
                              TestVerfahren("11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}));
        }

        for (int amt :
             {1010, 1020, 1030, 1113, 1114, 1115, 2111, 2113, 2115, 2201, 2210, 2216, 2313, 2314, 2315,
              2457, 2460, 2471, 2601, 2602, 2603, 2701, 2702, 2706, 2801, 2804, 2805, 3046, 3048, 3049,
              3102, 3103, 3105, 3202, 3203, 3204, 4069, 4070, 4072, 4151, 4154, 4155, 5101, 5102, 5103,
              5201, 5202, 5203, 5301, 5302, 5303, 9101, 9102, 9103, 9201, 9202, 9203}) {
            finanzaemter.insert(amt);
        }
        // Lower Saxony refuses the distinction numbers 9999 and 0000.
        negativmuster[23] = {{"23[0-9]{2}0[0-9]{3}9999[0-9]", "U9999"},
                             {"23[0-9]{2}0[0-9]{3}0000[0-9]", "U0000"}};
        kuerzel = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI",
                   "NW", "RP", "SL", "SN", "ST", "SH", "TH", "XX"};
    }

    // An unknown Landesnummer throws std::out_of_range, as a map would.
    const SteuernummerFormat& getSteuernummerFormat(int landesnummer) const override {
        return formate.at(landesnummer);
    }
    bool isFinanzamtBekannt(int finanzamtsnummer) const override {
        return finanzaemter.count(finanzamtsnummer) > 0;
    }
    // Berlin has two procedures; the districts from 200 on take the second.
    const SteuernummerPruefverfahren& getPruefverfahren(int landesnummer, int,
                                                        int bezirksnummer) const override {
        if (landesnummer == 11 && bezirksnummer >= 200) {
            return berlinB;
        }
        // The federal tax number comes as Landesnummer 91.
        return verfahren.at(landesnummer);
    }
    const Negativmuster& getNegativmuster(int landesnummer) const override {
        const Negativmuster* muster = negativmuster.finde(landesnummer);
        return muster == nullptr ? keine : *muster;
    }
    bool isLaenderkuerzelBekannt(const std::string& text) const override { return kuerzel.count(text) > 0; }

    NachLandesnummer<TestFormat> formate;
    NachLandesnummer<TestVerfahren> verfahren;
    TestVerfahren berlinB{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
    Finanzaemter finanzaemter;
    NachLandesnummer<Negativmuster> negativmuster;
    std::set<std::string> kuerzel;

private:
    Negativmuster keine;
};

}  // namespace verifiertest
