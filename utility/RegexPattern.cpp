/*
 * Compiles a pattern with PCRE2, adds machine code where possible and owns the result until
 * destruction; a separate function reports the library's Unicode version.
 */
#include "utility/RegexPattern.h"

// Must precede the include, since pcre2.h uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <vector>

namespace xarc::util {

namespace {

bool compileJit(pcre2_code* code) {
    // The library is asked only once, on the first pattern.
    static const bool available = [] {
        uint32_t jit = 0;
        return pcre2_config(PCRE2_CONFIG_JIT, &jit) >= 0 && jit == 1;
    }();
    return available && pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
}

}  // namespace

RegexPattern::RegexPattern(const std::string& pattern, bool utf, int options) {
    uint32_t compileOptions = static_cast<uint32_t>(options);
    if (utf) {
        compileOptions |= PCRE2_UTF;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // PCRE2 reads up to the first NUL byte of the pattern.
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                          compileOptions, &errorCode, &errorOffset, nullptr);
    if (code_ == nullptr) {
        // The destructor does not run after this throw, but there is no compiled code to free.
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
    // Without machine code (no JIT, or a pattern too large for it) the interpreter matches.
    jit_ = compileJit(code_);
}

RegexPattern::~RegexPattern() {
    pcre2_code_free(code_);
}

std::string getUnicodeVersion() {
    const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (size < 0) {
        throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    }
    std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
    const int result = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buffer.data());
    if (result < 0 || size < 1) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    // The reported size includes the terminating zero, which is left out here.
    return std::string(buffer.data(), static_cast<size_t>(size) - 1);
}

}  // namespace xarc::util
