/*
 * Holds constant tables of states, display layouts and tax-office ranges, and answers lookups on
 * them. A state row is found by number or abbreviation, and its address then serves as the key to
 * its compiled layout. Tax-office ranges are expanded into sets once, on the first call of
 * findeFinanzamtsliste. Pointers and references to these tables and sets stay valid while the
 * process runs.
 */
#include "rules/verifiers/EWAzLandesdaten.h"

#include <array>
#include <cstring>
#include <map>
#include <stdexcept>

#include "rules/base/ZahlText.h"
#include "rules/verifiers/PseudoMuster.h"

namespace sarvekrules_42_0 {

namespace {

// Within one layout the alternatives group the digits differently but have the same number of
// places, and the first group is as long as stellenFinanzamt. The places must total laenge - 4 +
// stellenFinanzamt, or the converted number gets the wrong length: layout D has 10, and 12 - 4 + 2
// = 10.
constexpr const char* LAYOUTS[] = {
    /* A */ "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    /* B */ "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    /* C */ "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    /* D */ "ZZ-ZZZ-ZZZZZ@BB",
    /* E */ "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    /* F */ "ZZZ-ZZZ-Z-ZZZZZ-Z@BB",
};
// The values index LAYOUTS and the compiled array in getLayout, so all three must keep the same
// order.
enum Layout { A, B, C, D, E, F };

struct Zeile {
    EWAzLand land;
    Layout layout;
};

// BW, for example, has number 28, shows two tax-office digits, needs a 4 at position 4, has 19
// internal digits, and uses procedure 1 with layout C.
constexpr Zeile LAENDER[] = {
    {{"BW", 28, 2, 4, 18, 1}, C},      {{"BY", 9, 3, 4, 18, 0}, A},  {{"BE", 11, 2, 0, 12, 3}, D},
    {{"BB", 30, 3, 4, 18, 0}, A},      {{"HB", 24, 2, 0, 12, 3}, D}, {{"HH", 22, 2, 0, 12, 3}, D},
    {{"HE", 26, 2, 4, 18, 1}, E},      {{"MV", 40, 3, 4, 18, 0}, A}, {{"NI", 23, 2, 4, 18, 2}, B},
    {{KUERZEL_NW, 5, 3, 5, 14, 4}, F}, {{"RP", 27, 3, 4, 18, 0}, A}, {{"SL", 10, 3, 4, 18, 0}, A},
    {{"SN", 32, 3, 4, 18, 0}, A},      {{"ST", 31, 3, 4, 18, 0}, A}, {{KUERZEL_SH, 21, 2, 0, 12, 3}, D},
    {{"TH", 41, 3, 4, 18, 0}, A},
};

// Tax-office numbers by prefix: a single number is a range of one.
struct Bereich {
    int praefix;
    int erste;
    int letzte;
};

// A prefix may own several rows, and numbers in the gaps are invalid: 1115 lies between 1100 to
// 1114 and 1116 to 1127. The prefix must equal the first two digits of the range, because the
// verifier picks the list by them.
constexpr Bereich FINANZAEMTER[] = {
    {10, 1010, 1010}, {10, 1055, 1055}, {10, 1060, 1060}, {11, 1100, 1114}, {11, 1116, 1127},
    {11, 1129, 1137}, {11, 1139, 1190}, {11, 1192, 1199}, {21, 2171, 2192}, {22, 2216, 2216},
    {23, 2313, 2323}, {23, 2326, 2331}, {23, 2333, 2336}, {23, 2338, 2338}, {23, 2340, 2341},
    {23, 2343, 2361}, {23, 2363, 2370}, {23, 2375, 2376}, {23, 2378, 2379}, {23, 2388, 2388},
    {24, 2457, 2457}, {24, 2477, 2477}, {26, 2601, 2647}, {26, 2660, 2660}, {27, 2701, 2702},
    {27, 2706, 2706}, {27, 2708, 2710}, {27, 2719, 2719}, {27, 2722, 2724}, {27, 2726, 2727},
    {27, 2729, 2732}, {27, 2735, 2735}, {27, 2740, 2744}, {28, 2801, 2801}, {28, 2804, 2812},
    {28, 2814, 2816}, {28, 2818, 2823}, {28, 2830, 2859}, {28, 2861, 2865}, {28, 2869, 2871},
    {28, 2874, 2874}, {28, 2876, 2891}, {28, 2899, 2899}, {30, 3046, 3046}, {30, 3048, 3053},
    {30, 3056, 3057}, {30, 3061, 3062}, {30, 3064, 3065}, {30, 3098, 3098}, {31, 3102, 3103},
    {31, 3105, 3108}, {31, 3110, 3110}, {31, 3112, 3112}, {31, 3114, 3119}, {32, 3202, 3202},
    {32, 3204, 3204}, {32, 3207, 3210}, {32, 3213, 3214}, {32, 3217, 3218}, {32, 3220, 3220},
    {32, 3222, 3224}, {32, 3227, 3228}, {32, 3232, 3232}, {32, 3236, 3239}, {40, 4072, 4072},
    {40, 4075, 4075}, {40, 4079, 4082}, {40, 4084, 4084}, {40, 4086, 4087}, {40, 4090, 4090},
    {40, 4098, 4098}, {41, 4151, 4151}, {41, 4154, 4157}, {41, 4159, 4159}, {41, 4161, 4162},
    {41, 4165, 4166}, {41, 4171, 4171}, {41, 4198, 4198}, {51, 5101, 5183}, {52, 5201, 5283},
    {53, 5301, 5384}, {56, 5600, 5600}, {91, 9102, 9102}, {91, 9104, 9115}, {91, 9117, 9117},
    {91, 9119, 9119}, {91, 9121, 9121}, {91, 9123, 9123}, {91, 9125, 9127}, {91, 9131, 9132},
    {91, 9134, 9134}, {91, 9138, 9142}, {91, 9151, 9154}, {91, 9156, 9157}, {91, 9159, 9159},
    {91, 9161, 9163}, {91, 9168, 9171}, {91, 9198, 9198}, {92, 9201, 9208}, {92, 9211, 9212},
    {92, 9216, 9218}, {92, 9220, 9223}, {92, 9227, 9231}, {92, 9235, 9235}, {92, 9244, 9244},
    {92, 9247, 9249}, {92, 9252, 9252}, {92, 9254, 9255}, {92, 9257, 9259},
};

}  // namespace

const EWAzLand* findeLand(int nummer) {
    for (const Zeile& zeile : LAENDER) {
        if (zeile.land.nummer == nummer) {
            return &zeile.land;
        }
    }
    return nullptr;
}

// The comparison is case-sensitive, so "by" finds nothing.
const EWAzLand* findeLand(const std::string& kuerzel) {
    for (const Zeile& zeile : LAENDER) {
        if (kuerzel == zeile.land.kuerzel) {
            return &zeile.land;
        }
    }
    return nullptr;
}

const Regex& getLayout(const EWAzLand& land) {
    // The initialiser runs once, even when several threads make the first call together.
    static const std::array<Regex, 6> layouts = [] {
        auto layout = [](Layout art) {
            return translatePseudoRegex(LAYOUTS[art], std::strlen(LAYOUTS[art]));
        };
        return std::array<Regex, 6>{layout(A), layout(B), layout(C), layout(D), layout(E), layout(F)};
    }();
    for (const Zeile& zeile : LAENDER) {
        // Rows are matched by address, not by content. Pass the object that findeLand returned; a
        // copy of it ends in the exception below.
        if (&zeile.land == &land) {
            return layouts[zeile.layout];
        }
    }
    throw std::out_of_range("Bundesland " + toString(land.nummer));
}

// Both ends are included, numbers already in the set are kept once, and nothing is added if erste
// is greater than letzte.
void addNummernBereich(std::set<int>& nummern, int erste, int letzte) {
    for (int nummer = erste; nummer <= letzte; ++nummer) {
        nummern.insert(nummer);
    }
}

// Scans the whole table without stopping at the first hit, since the ranges of a prefix are spread
// over several rows.
std::set<int> getFinanzamtsnummern(int praefix) {
    std::set<int> nummern;
    bool bekannt = false;
    for (const Bereich& bereich : FINANZAEMTER) {
        if (bereich.praefix == praefix) {
            bekannt = true;
            addNummernBereich(nummern, bereich.erste, bereich.letzte);
        }
    }
    if (!bekannt) {
        throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + toString(praefix) +
                                    "\" ist nicht gültig");
    }
    return nummern;
}

const std::set<int>* findeFinanzamtsliste(int praefix) {
    // The count test expands a prefix at its first row only, as that call already collects its
    // other ranges. The prefixes come from the table itself, so getFinanzamtsnummern cannot throw
    // for them here.
    static const std::map<int, std::set<int>> listen = [] {
        std::map<int, std::set<int>> alle;
        for (const Bereich& bereich : FINANZAEMTER) {
            if (alle.count(bereich.praefix) == 0) {
                alle.emplace(bereich.praefix, getFinanzamtsnummern(bereich.praefix));
            }
        }
        return alle;
    }();
    const auto liste = listen.find(praefix);
    return liste == listen.end() ? nullptr : &liste->second;
}

}  // namespace sarvekrules_42_0
