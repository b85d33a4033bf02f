#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"
#include "rules/dates/DatumsMuster.h"
#include "rules/verifiers/EWAzLandesdaten.h"
#include "rules/verifiers/FesteMuster.h"
#include "tests/rules/FesteMusterWerte.h"
#include "tests/rules/FormatTestFakes.h"
#include "tests/rules/TabellenDatei.h"
#include "tests/rules/TestDefdatenSteuernummer.h"

namespace sarvekrules_42_0 {
namespace {

bool jitDa() {
    uint32_t da = 0;
    return pcre2_config(PCRE2_CONFIG_JIT, &da) >= 0 && da == 1;
}

// What one search answers: a match or not, the groups, the error code.
struct Antwort {
    bool passt = false;
    int fehler = 0;
    std::vector<std::string> gruppen;

    bool operator==(const Antwort& o) const {
        return passt == o.passt && fehler == o.fehler && gruppen == o.gruppen;
    }
};

std::ostream& operator<<(std::ostream& out, const Antwort& a) {
    out << (a.passt ? "match" : "no match") << ", error " << a.fehler;
    for (const std::string& g : a.gruppen) {
        out << ", \"" << g << '"';
    }
    return out;
}

Antwort perRegexMatch(const Regex& regex, const std::string& wert) {
    formattest::RecordingLogger still;
    RegexMatch match(regex, wert, &still);
    Antwort antwort;
    antwort.passt = match.matchesWhole();
    antwort.fehler = match.getMatchFehler();
    for (int i = 0; antwort.passt && i < match.groupCount(); ++i) {
        antwort.gruppen.push_back(match.group(i));
    }
    return antwort;
}

using Kontext = std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)>;
using Daten = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// PCRE2's interpreter alone, under the wrapper's limits (a match limit of
// 10,000,000, a heap limit of 256 MiB); `jitStack` instead runs the machine
// code alone on a stack of that size under the same match limit.
int pcre2Suche(const Regex& regex, const std::string& wert, pcre2_match_data* daten,
               std::size_t jitStack = 0) {
    Kontext kontext(pcre2_match_context_create(nullptr), &pcre2_match_context_free);
    pcre2_set_match_limit(kontext.get(), 10000000);
    pcre2_set_heap_limit(kontext.get(), 256 * 1024);
    std::unique_ptr<pcre2_jit_stack, decltype(&pcre2_jit_stack_free)> stack(
        jitStack > 0 ? pcre2_jit_stack_create(32 * 1024, jitStack, nullptr) : nullptr, &pcre2_jit_stack_free);
    pcre2_jit_stack_assign(kontext.get(), nullptr, stack.get());
    return pcre2_match(regex.get(), reinterpret_cast<PCRE2_SPTR>(wert.data()), wert.size(), 0,
                       jitStack > 0 ? 0 : PCRE2_NO_JIT, daten, kontext.get());
}

Antwort perInterpreter(const Regex& regex, const std::string& wert) {
    Daten daten(pcre2_match_data_create_from_pattern(regex.get(), nullptr), &pcre2_match_data_free);
    const int rc = pcre2Suche(regex, wert, daten.get());
    Antwort antwort;
    antwort.passt = rc > 0;
    antwort.fehler = rc < 0 && rc != PCRE2_ERROR_NOMATCH ? rc : 0;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(daten.get());
    for (uint32_t i = 0; antwort.passt && i < pcre2_get_ovector_count(daten.get()); ++i) {
        const bool gesetzt = i < static_cast<uint32_t>(rc) && ovector[2 * i] != PCRE2_UNSET;
        antwort.gruppen.push_back(gesetzt ? wert.substr(ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i])
                                          : std::string());
    }
    return antwort;
}

// The machine code alone on a JIT stack of `stack` bytes.
int nurMaschinencode(const Regex& regex, const std::string& wert, std::size_t stack) {
    Daten daten(pcre2_match_data_create_from_pattern(regex.get(), nullptr), &pcre2_match_data_free);
    return pcre2Suche(regex, wert, daten.get(), stack);
}

struct Fall {
    std::string name;
    Regex regex;
    std::vector<std::string> werte;
};

const std::string GESCHACHTELT = "(?:" + std::string(20, '(') + "a" + std::string(20, ')') + ")*";

std::vector<Fall> faelle() {
    std::vector<Fall> faelle;
    const std::vector<std::string> fest = erzeugeFesteMusterWerte();
    for (const char* muster : {MUSTER_BUNDESFORM, MUSTER_DREIZEHN_ZIFFERN, MUSTER_BUNDESSTEUERNUMMER,
                               MUSTER_BUNDESFINANZAMTSNUMMER, MUSTER_EWAZ}) {
        faelle.push_back({muster, Regex(muster, 0), fest});
    }
    std::vector<std::string> steuernummern;
    for (const auto& zeile : leseTabelle("steuernummer_orakel.tsv")) {
        steuernummern.push_back(zeile[0]);
        steuernummern.push_back(zeile[2]);
    }
    steuernummern.insert(steuernummern.end(), {"2312012399990", "2312012300001", "231201239999"});
    const verifiertest::TestDefdatenSteuernummer defdaten;
    for (const auto& negativ : defdaten.getNegativmuster(23)) {
        faelle.push_back({negativ.first, Regex(negativ.first, 0), steuernummern});
    }
    const std::vector<std::string> layoutWerte{"13-123-4567-890-123-1@NI",
                                               "13-123-912-3456-789-0@NI",
                                               "01-123-9-456789-012-3@BW",
                                               "01-123-4567-890-123-6@BW",
                                               "01-123-7-45678-9012-3@BW",
                                               "13 123 45673@BE",
                                               "13.123.45673@BE",
                                               "1312345673@BE",
                                               "13--123-45673@BE",
                                               "01-123-8-456789-012-3@BW",
                                               "13-123-45673@",
                                               "",
                                               "091-234-5678-901-233-1@BY",
                                               "101-512-3-15678-9@NW"};
    for (const char* kuerzel : {"BY", "NI", "BW", "BE", "HE", "NW"}) {
        faelle.push_back({std::string("EWAz ") + kuerzel, getLayout(*findeLand(kuerzel)), layoutWerte});
    }
    const std::vector<std::string> datumsWerte{
        "31.12.2020",   "1.1.2020", "01.01.2020", "31.12", "2020-01-02T03:04",
        "2020-1-2T3:4", "2020",     "31/12/20",   "",      "3\xC3\xA4.12.2020",
        "32.13.2020"};
    for (const char* muster : {"dd.MM.yyyy", "dd.MM", "d.M.yyyy", "yyyy-MM-dd'T'HH:mm", "yyyy"}) {
        faelle.push_back({std::string("Datum ") + muster, datePatternToRegex(muster), datumsWerte});
    }
    // The patterns of the string formats of the format tests.
    const std::vector<std::string> formatWerte{
        "", "ABC", "abc", "ABCD", "x", "123", "1234", "12a", "a", "aa", "a!", "\xC3\xA4\xC3\xB6", "ab\xC3"};
    for (const char* muster : {"", "[A-Z]+", "[0-9]+", "(a|a)+", "[^x]*", "[a-z]+", "[0-9]{4}"}) {
        faelle.push_back({std::string("Format ") + muster, Regex(muster, 0), formatWerte});
    }
    // The limits: the match limit, the heap limit, and a search that the
    // machine code counts below the match limit where the interpreter
    // reaches it.
    faelle.push_back({"(a|a)+ limit", Regex("(a|a)+", 0), {std::string(99998, 'a') + "!"}});
    faelle.push_back({"(a+)+ limit", Regex("(a+)+", 0), {std::string(30, 'a') + "!"}});
    faelle.push_back({"nested heap limit", Regex(GESCHACHTELT, 0), {std::string(99999, 'a')}});
    faelle.push_back({"counted apart", Regex("(?:(a|a)+!|a+)", 0), {std::string(22, 'a')}});
    return faelle;
}

// Machine code and interpreter give the same answer on the patterns the
// runtime keeps, invalid UTF-8 and the limits included.
TEST(RegexJitTest, MaschinencodeUndInterpreterAntwortenGleich) {
    for (const Fall& fall : faelle()) {
        EXPECT_EQ(fall.regex.istJit(), jitDa()) << fall.name;
        int treffer = 0;
        for (const std::string& wert : fall.werte) {
            const Antwort erwartet = perInterpreter(fall.regex, wert);
            ASSERT_EQ(perRegexMatch(fall.regex, wert), erwartet) << fall.name << " on \"" << wert << "\"";
            treffer += erwartet.passt ? 1 : 0;
        }
        // The values reach both sides of every pattern but the limit cases.
        if (fall.werte.size() > 1) {
            EXPECT_GT(treffer, 0) << fall.name;
            EXPECT_LT(treffer, static_cast<int>(fall.werte.size())) << fall.name;
        }
    }
}

// Under the interpreter's match limit the machine code would match this
// value; the interpreter stops with the match error, and so does the wrapper.
TEST(RegexJitTest, MatchLimitDesInterpretersGiltAuchFuerMaschinencode) {
    if (!jitDa()) {
        GTEST_SKIP() << "PCRE2 without JIT";
    }
    const Regex muster("(?:(a|a)+!|a+)", 0);
    const std::string wert(22, 'a');
    ASSERT_EQ(nurMaschinencode(muster, wert, 1024 * 1024), 1);
    EXPECT_EQ(perRegexMatch(muster, wert).fehler, PCRE2_ERROR_MATCHLIMIT);
}

// A capture in a repeated group on a long value needs more JIT stack than a
// few MiB; the interpreter matches it within its heap limit.
TEST(RegexJitTest, ErschoepfterJitStackGibtDieAntwortDesInterpreters) {
    if (!jitDa()) {
        GTEST_SKIP() << "PCRE2 without JIT";
    }
    const Regex muster("((a)|b)*", 0);
    const std::string wert(99999, 'a');
    ASSERT_EQ(nurMaschinencode(muster, wert, 4 * 1024 * 1024), PCRE2_ERROR_JIT_STACKLIMIT);
    Antwort erwartet;
    erwartet.passt = true;
    erwartet.gruppen = {wert, "a", "a"};
    EXPECT_EQ(perInterpreter(muster, wert), erwartet);
    EXPECT_EQ(perRegexMatch(muster, wert), erwartet);
}

}  // namespace
}  // namespace sarvekrules_42_0
