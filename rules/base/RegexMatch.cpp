#define PCRE2_CODE_UNIT_WIDTH 8
#include "rules/base/RegexMatch.h"

#include <pcre2.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>

#include "rules/interfaces/ILogger.h"

namespace sarvekrules_42_0 {

namespace {

// A user value of up to 99,999 characters must not take unbounded time or
// memory: PCRE2's own heap limit is 20 GB, while a large successful match
// needs some 80 MB. A limit reached is a match error like any other.
constexpr uint32_t MATCH_LIMIT = 10000000;
constexpr uint32_t HEAP_LIMIT_KIB = 256 * 1024;

// The interpreter's limits are set once; PCRE2 only reads a match context,
// so every thread may share it.
class GrenzenKontext {
public:
    GrenzenKontext() : kontext(pcre2_match_context_create(nullptr)) {
        if (kontext == nullptr) {
            throw std::bad_alloc();
        }
        pcre2_set_match_limit(kontext, MATCH_LIMIT);
        pcre2_set_heap_limit(kontext, HEAP_LIMIT_KIB);
    }
    GrenzenKontext(const GrenzenKontext&) = delete;
    GrenzenKontext& operator=(const GrenzenKontext&) = delete;
    ~GrenzenKontext() { pcre2_match_context_free(kontext); }

    pcre2_match_context* get() const { return kontext; }

private:
    pcre2_match_context* kontext;
};

pcre2_match_context* grenzen() {
    static const GrenzenKontext kontext;
    return kontext.get();
}

// Machine code runs on a stack of its own, not under the heap limit, and
// counts its steps more coarsely than the interpreter (on backtracking
// patterns down to a third of the interpreter's count). Its limits are
// tighter, so that a search the interpreter would stop is stopped here too
// and run again by the interpreter, which gives the interpreter's answer,
// match error included. A stack of 1 MiB runs out long before 256 MiB of
// interpreter frames would.
constexpr uint32_t JIT_MATCH_LIMIT = MATCH_LIMIT / 10;
constexpr std::size_t JIT_STACK_START = 32 * 1024;
constexpr std::size_t JIT_STACK_MAX = 1024 * 1024;

// A JIT stack and match data serve one match at a time: one of each for
// every thread. The match data grow to the most groups asked for; machine
// code keeps no frames in them.
class JitKontext {
public:
    JitKontext()
        : kontext(pcre2_match_context_create(nullptr)),
          stack(pcre2_jit_stack_create(JIT_STACK_START, JIT_STACK_MAX, nullptr)) {
        if (kontext == nullptr || stack == nullptr) {
            freigeben();
            throw std::bad_alloc();
        }
        pcre2_set_match_limit(kontext, JIT_MATCH_LIMIT);
        pcre2_jit_stack_assign(kontext, nullptr, stack);
    }
    JitKontext(const JitKontext&) = delete;
    JitKontext& operator=(const JitKontext&) = delete;
    ~JitKontext() { freigeben(); }

    pcre2_match_context* get() const { return kontext; }

    pcre2_match_data* daten(std::size_t paare) {
        if (paare > kapazitaet) {
            pcre2_match_data* groesser = pcre2_match_data_create(static_cast<uint32_t>(paare), nullptr);
            if (groesser == nullptr) {
                throw std::bad_alloc();
            }
            pcre2_match_data_free(matchDaten);
            matchDaten = groesser;
            kapazitaet = paare;
        }
        return matchDaten;
    }

private:
    pcre2_match_context* kontext;
    pcre2_jit_stack* stack;
    pcre2_match_data* matchDaten = nullptr;
    std::size_t kapazitaet = 0;

    void freigeben() {
        pcre2_match_data_free(matchDaten);
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(kontext);
    }
};

using Daten = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// A match's `paare` pairs into `treffer`, those behind the last group set
// unset.
void uebernimm(pcre2_match_data* daten, int rc, std::size_t* treffer, std::size_t paare) {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(daten);
    const std::size_t gesetzt = 2 * std::min(paare, static_cast<std::size_t>(rc));
    std::copy(ovector, ovector + gesetzt, treffer);
    std::fill(treffer + gesetzt, treffer + 2 * paare, PCRE2_UNSET);
}

// One search; a match's pairs go to `treffer`, which keeps its pairs else.
int suche(const Regex& regex, const std::string& subject, std::size_t start, uint32_t optionen,
          std::size_t* treffer, std::size_t paare) {
    const auto text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    if (regex.istJit()) {
        thread_local JitKontext jit;
        pcre2_match_data* daten = jit.daten(paare);
        const int rc = pcre2_match(regex.get(), text, subject.size(), start, optionen, daten, jit.get());
        if (rc != PCRE2_ERROR_JIT_STACKLIMIT && rc != PCRE2_ERROR_MATCHLIMIT) {
            if (rc > 0) {
                uebernimm(daten, rc, treffer, paare);
            }
            return rc;
        }
    }
    // The interpreter's frames grow in the match data: freed with them
    // after the search.
    const Daten daten(pcre2_match_data_create(static_cast<uint32_t>(paare), nullptr), &pcre2_match_data_free);
    if (daten == nullptr) {
        throw std::bad_alloc();
    }
    const int rc = pcre2_match(regex.get(), text, subject.size(), start, optionen | PCRE2_NO_JIT, daten.get(),
                               grenzen());
    if (rc > 0) {
        uebernimm(daten.get(), rc, treffer, paare);
    }
    return rc;
}

}  // namespace

RegexMatch::RegexMatch(const Regex& regex, const std::string& subject, ILogger* logger)
    : subject(subject), regex(regex), logger(logger) {
    if (regex.get() != nullptr) {
        uint32_t gruppen = 0;
        pcre2_pattern_info(regex.get(), PCRE2_INFO_CAPTURECOUNT, &gruppen);
        treffer.assign(2 * (static_cast<std::size_t>(gruppen) + 1), PCRE2_UNSET);
    }
}

RegexMatch::~RegexMatch() = default;

bool RegexMatch::find() {
    if (treffer.empty()) {
        return false;
    }
    uint32_t optionen = 0;
    // After an empty match at this offset the same empty match would be
    // found again and again.
    if (hatTreffer && trefferStart == trefferEnde && naechsterStart == trefferEnde) {
        optionen |= PCRE2_NOTEMPTY_ATSTART;
    }
    const int rc = suche(regex, subject, naechsterStart, optionen, treffer.data(), treffer.size() / 2);
    if (rc < 1) {
        matchFehler = rc == PCRE2_ERROR_NOMATCH ? 0 : rc;
        if (matchFehler != 0) {
            meldeFehler(rc);
        }
        return false;
    }
    matchFehler = 0;
    hatTreffer = true;
    trefferStart = treffer[0];
    trefferEnde = treffer[1];
    naechsterStart = trefferEnde;
    return true;
}

bool RegexMatch::matchesWhole() {
    naechsterStart = 0;
    hatTreffer = false;
    return find() && trefferStart == 0 && trefferEnde == subject.size();
}

std::string RegexMatch::group(int i) const {
    if (!hatTreffer || i < 0 || i >= groupCount()) {
        return std::string();
    }
    std::size_t start = treffer[2 * static_cast<std::size_t>(i)];
    std::size_t ende = treffer[2 * static_cast<std::size_t>(i) + 1];
    if (start == PCRE2_UNSET || ende < start || ende > subject.size()) {
        return std::string();
    }
    return subject.substr(start, ende - start);
}

std::pair<std::size_t, std::size_t> RegexMatch::groupRange(int i) const {
    if (i < 0 || i >= groupCount()) {
        return {0, 0};
    }
    return {treffer[2 * static_cast<std::size_t>(i)], treffer[2 * static_cast<std::size_t>(i) + 1]};
}

int RegexMatch::groupCount() const {
    return static_cast<int>(treffer.size() / 2);
}

void RegexMatch::meldeFehler(int code) {
    PCRE2_UCHAR puffer[256];
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "Fehler beim Mustervergleich (PCRE2-Code " << code << ")";
    if (pcre2_get_error_message(code, puffer, sizeof puffer) > 0) {
        text << ": " << reinterpret_cast<const char*>(puffer);
    }
    if (logger != nullptr) {
        logger->error(text.str());
    } else {
        std::cerr << text.str() << std::endl;
    }
}

}  // namespace sarvekrules_42_0
