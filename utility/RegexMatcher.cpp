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
    const int result = pcre2_match(pattern_->code_, reinterpret_cast<PCRE2_SPTR>(subject_->data()),
                                   subject_->size(), searchStart_, 0, matchData_, nullptr);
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
