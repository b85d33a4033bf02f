#include "utility/RegexMatcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <new>

namespace xarc::util {

namespace {

bool isUtfPattern(const pcre2_code* code) {
    uint32_t allOptions = 0;
    pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &allOptions);
    return (allOptions & PCRE2_UTF) != 0;
}

// Position of the character after the one at position (UTF-8 aware in UTF mode).
uint64_t nextCharacter(const std::string& text, uint64_t position, bool utf) {
    ++position;
    if (utf) {
        while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
            ++position;
        }
    }
    return position;
}

// Machine code runs on a stack of its own and counts its steps more coarsely than the
// interpreter (on backtracking patterns down to a third of its count). Its limits are tighter
// than PCRE2's defaults, which the interpreter applies, so that a search the interpreter would
// stop is stopped here too and run again by the interpreter, which gives its answer.
constexpr std::size_t JIT_STACK_START = 32 * 1024;
constexpr std::size_t JIT_STACK_MAX = 1024 * 1024;

// A JIT stack serves one match at a time: one for each thread.
class JitContext {
public:
    JitContext()
        : context_(pcre2_match_context_create(nullptr)),
          stack_(pcre2_jit_stack_create(JIT_STACK_START, JIT_STACK_MAX, nullptr)) {
        if (context_ == nullptr || stack_ == nullptr) {
            release();
            throw std::bad_alloc();
        }
        // Should the default be unknown, the limit 0 sends every search to the interpreter.
        uint32_t defaultLimit = 0;
        pcre2_config(PCRE2_CONFIG_MATCHLIMIT, &defaultLimit);
        pcre2_set_match_limit(context_, defaultLimit / 10);
        pcre2_jit_stack_assign(context_, nullptr, stack_);
    }
    JitContext(const JitContext&) = delete;
    JitContext& operator=(const JitContext&) = delete;
    ~JitContext() { release(); }

    pcre2_match_context* get() const { return context_; }

private:
    pcre2_match_context* context_;
    pcre2_jit_stack* stack_;

    void release() {
        pcre2_jit_stack_free(stack_);
        pcre2_match_context_free(context_);
    }
};

int search(const pcre2_code* code, bool jit, const std::string& subject, uint64_t start,
           pcre2_match_data* matchData) {
    const auto text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    if (jit) {
        thread_local const JitContext context;
        const int result = pcre2_match(code, text, subject.size(), start, 0, matchData, context.get());
        if (result != PCRE2_ERROR_JIT_STACKLIMIT && result != PCRE2_ERROR_MATCHLIMIT) {
            return result;
        }
    }
    return pcre2_match(code, text, subject.size(), start, PCRE2_NO_JIT, matchData, nullptr);
}

}  // namespace

RegexMatcher::RegexMatcher(const RegexPattern& pattern, const std::string& subject)
    : subject_(&subject),
      pattern_(&pattern),
      matchData_(pcre2_match_data_create_from_pattern(pattern.code_, nullptr)) {
    if (matchData_ == nullptr) {
        throw std::bad_alloc();
    }
    // PCRE2 leaves the vector uninitialised until the first match.
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    std::fill(ovector, ovector + 2 * pcre2_get_ovector_count(matchData_), PCRE2_UNSET);
}

RegexMatcher::~RegexMatcher() {
    pcre2_match_data_free(matchData_);
}

bool RegexMatcher::find() {
    const int result = search(pattern_->code_, pattern_->jit_, *subject_, searchStart_, matchData_);
    if (result < 1) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    previousSearchStart_ = searchStart_;
    matchStart_ = ovector[0];
    matchEnd_ = ovector[1];
    searchStart_ = matchEnd_;
    // An empty match would be found again at the same place: move on so that a find loop ends.
    if (matchStart_ == matchEnd_) {
        searchStart_ = nextCharacter(*subject_, matchEnd_, isUtfPattern(pattern_->code_));
    }
    return true;
}

bool RegexMatcher::matchesWhole() {
    searchStart_ = 0;
    if (!find()) {
        return false;
    }
    const auto range = groupRange(0);
    return range.first == 0 && range.second == subject_->size();
}

uint32_t RegexMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_);
}

std::pair<uint64_t, uint64_t> RegexMatcher::groupRange(uint32_t i) const {
    if (i >= groupCount()) {
        return {0, 0};
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    return {ovector[2 * i], ovector[2 * i + 1]};
}

std::string RegexMatcher::group(uint32_t i) const {
    const auto range = groupRange(i);
    const uint64_t end = std::min<uint64_t>(range.second, subject_->size());
    // Unset groups, and ranges reversed by \K in a lookaround, give no text.
    if (range.first == PCRE2_UNSET || range.first >= end) {
        return std::string();
    }
    return subject_->substr(range.first, end - range.first);
}

std::string RegexMatcher::textBeforeMatch() const {
    if (previousSearchStart_ >= matchStart_ || previousSearchStart_ >= subject_->size()) {
        return std::string();
    }
    return subject_->substr(previousSearchStart_, matchStart_ - previousSearchStart_);
}

std::string RegexMatcher::textAfterMatch() const {
    if (matchEnd_ >= subject_->size()) {
        return std::string();
    }
    return subject_->substr(matchEnd_);
}

}  // namespace xarc::util
