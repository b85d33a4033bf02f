// Compiles a pattern once and owns the resulting PCRE2 code block until the destructor frees it.
// Compiling and copying both try to add machine code afterwards; failure there leaves only the
// flag false. Moving empties the source, so no block is freed twice. The unit width must be
// defined before pcre2.h, whose names depend on it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "rules/base/Regex.h"

#include <pcre2.h>

#include <stdexcept>
#include <utility>

namespace sarvekrules_42_0 {

namespace {

// PCRE2 is asked for a JIT once per process; after false the interpreter can still use the
// pattern.
bool kompiliereJit(pcre2_code* code) {
    static const bool jitDa = [] {
        uint32_t da = 0;
        return pcre2_config(PCRE2_CONFIG_JIT, &da) >= 0 && da == 1;
    }();
    return jitDa && pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
}

}  // namespace

Regex::Regex(const std::string& muster, uint32_t optionen) {
    int fehler = 0;
    PCRE2_SIZE fehlerPos = 0;
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(muster.c_str()), PCRE2_ZERO_TERMINATED,
                         optionen | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &fehler, &fehlerPos,
                         nullptr);
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + muster + " nicht valide");
    }
    jit = kompiliereJit(code);
}

Regex::Regex(const Regex& other) : code(other.code ? pcre2_code_copy(other.code) : nullptr) {
    if (other.code != nullptr && code == nullptr) {
        throw std::bad_alloc();
    }
    // The machine code is not copied with the pattern.
    jit = other.jit && kompiliereJit(code);
}

Regex::Regex(Regex&& other) noexcept : code(other.code), jit(other.jit) {
    other.code = nullptr;
    other.jit = false;
}

Regex& Regex::operator=(Regex other) noexcept {
    // The parameter now holds the old code and frees it; a failed copy throws before this object
    // changes.
    swap(other);
    return *this;
}

Regex::~Regex() {
    if (code != nullptr) {
        pcre2_code_free(code);
    }
}

void Regex::swap(Regex& other) noexcept {
    std::swap(code, other.code);
    std::swap(jit, other.jit);
}

}  // namespace sarvekrules_42_0
