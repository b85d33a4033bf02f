#pragma once

#include <cstdint>
#include <string>

struct pcre2_real_code_8;

namespace sarvekrules_42_0 {

// A compiled PCRE2 pattern of the rules runtime. It is always anchored at
// both ends and in UTF mode, so a match covers the whole subject. Patterns
// are kept for reuse, so each is also compiled to machine code when PCRE2
// has a JIT; the code is shared read-only by every thread.
class Regex {
public:
    // Throws std::runtime_error "Pattern <muster> nicht valide" when the
    // pattern does not compile.
    Regex(const std::string& muster, uint32_t optionen);
    Regex(const Regex& other);
    Regex(Regex&& other) noexcept;
    // Takes its argument by value: the previous pattern goes with it.
    Regex& operator=(Regex other) noexcept;
    ~Regex();

    void swap(Regex& other) noexcept;
    const pcre2_real_code_8* get() const { return code; }
    // Whether the machine code is there; without it (no JIT, or a pattern
    // too large for it) the interpreter matches.
    bool istJit() const { return jit; }

private:
    pcre2_real_code_8* code = nullptr;
    bool jit = false;
};

}  // namespace sarvekrules_42_0
