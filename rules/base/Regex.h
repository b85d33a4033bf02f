#pragma once

#include <cstdint>
#include <string>

struct pcre2_real_code_8;

namespace sarvekrules_42_0 {

// A compiled PCRE2 pattern of the rules runtime. It is always anchored at
// both ends and in UTF mode, so a match covers the whole subject.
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

private:
    pcre2_real_code_8* code = nullptr;
};

}  // namespace sarvekrules_42_0
