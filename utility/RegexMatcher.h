#pragma once

#include "utility/RegexPattern.h"

#include <cstdint>
#include <string>
#include <utility>

struct pcre2_real_match_data_8;

namespace xarc::util {

// Runs one RegexPattern over one subject. Pattern and subject must outlive the matcher.
class RegexMatcher {
public:
    RegexMatcher(const RegexPattern& pattern, const std::string& subject);
    ~RegexMatcher();

    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    // Next match from the current search position; false (and no change) when there is none.
    bool find();
    // True when the leftmost match from the start covers the whole subject (no anchoring).
    bool matchesWhole();

    // Capture groups plus one.
    uint32_t groupCount() const;
    // Byte range of group i; {0, 0} when i is not below groupCount().
    std::pair<uint64_t, uint64_t> groupRange(uint32_t i) const;
    // Text of group i; empty when the group took no part in the match.
    std::string group(uint32_t i) const;

    // Subject between where the last successful find started and its match.
    std::string textBeforeMatch() const;
    // Subject behind the last match.
    std::string textAfterMatch() const;

private:
    const std::string* subject_;
    const RegexPattern* pattern_;
    pcre2_real_match_data_8* matchData_;
    uint64_t searchStart_ = 0;
    uint64_t previousSearchStart_ = 0;
    uint64_t matchStart_ = 0;
    uint64_t matchEnd_ = 0;
};

}  // namespace xarc::util
