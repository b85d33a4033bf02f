#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "rules/base/Regex.h"

namespace sarvekrules_42_0 {

class ILogger;

// Matching one Regex against one subject. The subject and the Regex are
// referenced, not copied: both must outlive the match, so temporaries are
// refused at compile time.
class RegexMatch {
public:
    // A PCRE2 error during a search (invalid UTF-8, the match limit of
    // 10,000,000 or the heap limit of 256 MiB reached ...) is logged to
    // `logger`, or to the standard error stream without one.
    RegexMatch(const Regex& regex, const std::string& subject, ILogger* logger = nullptr);
    // const&& takes every rvalue, const ones (a const result by value) too.
    RegexMatch(const Regex& regex, const std::string&& subject, ILogger* logger = nullptr) = delete;
    RegexMatch(const Regex&& regex, const std::string& subject, ILogger* logger = nullptr) = delete;
    RegexMatch(const Regex&& regex, const std::string&& subject, ILogger* logger = nullptr) = delete;
    RegexMatch(const RegexMatch&) = delete;
    RegexMatch& operator=(const RegexMatch&) = delete;
    ~RegexMatch();

    // Searches from the offset behind the last match. False on no match and
    // on a PCRE2 error; then nothing changes but the error state. An empty
    // match is not found twice at the same offset, so a find loop ends.
    bool find();
    // One search from the start; true when it covers the whole subject.
    bool matchesWhole();

    // Capture group i of the last match (0 the whole match); "" when the
    // group did not take part or i is out of range.
    std::string group(int i) const;
    // Start and end of group i; (0, 0) when i is out of range; an unset
    // group starts at the PCRE2 unset value.
    std::pair<std::size_t, std::size_t> groupRange(int i) const;
    // The number of groups plus one for the whole match.
    int groupCount() const;

    // The PCRE2 error code of the last search, 0 when it ran without error.
    // A "must not match" test has to look at it: an error is no "no match".
    int getMatchFehler() const { return matchFehler; }
    bool hatMatchFehler() const { return matchFehler != 0; }

private:
    const std::string& subject;
    const Regex& regex;
    ILogger* logger;
    // ovector pairs of the last match; most patterns have few groups
    boost::container::small_vector<std::size_t, 20> treffer;
    bool hatTreffer = false;
    std::size_t naechsterStart = 0;
    std::size_t trefferStart = 0;
    std::size_t trefferEnde = 0;
    int matchFehler = 0;

    void meldeFehler(int code);
};

}  // namespace sarvekrules_42_0
