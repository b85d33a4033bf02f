#define PCRE2_CODE_UNIT_WIDTH 8
#include "rules/base/RegexMatch.h"

#include <pcre2.h>

#include <iostream>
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

// The limits are set once; PCRE2 only reads a match context, so every
// thread may share it.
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

}  // namespace

RegexMatch::RegexMatch(const Regex& regex, const std::string& subject, ILogger* logger)
    : subject(subject),
      regex(regex),
      logger(logger),
      matchData(regex.get() ? pcre2_match_data_create_from_pattern(regex.get(), nullptr) : nullptr) {
    if (regex.get() != nullptr && matchData == nullptr) {
        throw std::bad_alloc();
    }
    // The destructor does not run when the constructor throws.
    try {
        treffer.assign(2 * static_cast<std::size_t>(groupCount()), PCRE2_UNSET);
    } catch (...) {
        pcre2_match_data_free(matchData);
        throw;
    }
}

RegexMatch::~RegexMatch() {
    if (matchData != nullptr) {
        pcre2_match_data_free(matchData);
    }
}

bool RegexMatch::find() {
    if (matchData == nullptr) {
        return false;
    }
    uint32_t optionen = 0;
    // After an empty match at this offset the same empty match would be
    // found again and again.
    if (hatTreffer && trefferStart == trefferEnde && naechsterStart == trefferEnde) {
        optionen |= PCRE2_NOTEMPTY_ATSTART;
    }
    int rc = pcre2_match(regex.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                         naechsterStart, optionen, matchData, grenzen());
    if (rc < 1) {
        matchFehler = rc == PCRE2_ERROR_NOMATCH ? 0 : rc;
        if (matchFehler != 0) {
            meldeFehler(rc);
        }
        return false;
    }
    matchFehler = 0;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData);
    treffer.assign(ovector, ovector + treffer.size());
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
    return matchData == nullptr ? 0 : static_cast<int>(pcre2_get_ovector_count(matchData));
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
