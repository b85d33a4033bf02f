#pragma once

#include <string>

struct pcre2_real_code_8;

namespace xarc::util {

// One compiled PCRE2 pattern (8-bit code units), owned for its lifetime.
// Patterns are kept for reuse, so each is also compiled to machine code when
// PCRE2 has a JIT; the code is shared read-only by every thread.
class RegexPattern {
public:
    // options are PCRE2 compile options; utf adds PCRE2_UTF.
    // Throws std::runtime_error "Pattern <pattern> nicht valide" when the pattern does not compile.
    RegexPattern(const std::string& pattern, bool utf, int options);
    ~RegexPattern();

    RegexPattern(const RegexPattern&) = delete;
    RegexPattern& operator=(const RegexPattern&) = delete;

private:
    friend class RegexMatcher;

    pcre2_real_code_8* code_;
    bool jit_;
};

// The Unicode version of the linked PCRE2 library, e.g. "14.0.0".
std::string getUnicodeVersion();

}  // namespace xarc::util
