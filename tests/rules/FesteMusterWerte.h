#pragma once

#include <random>
#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// Values near the fixed patterns: mostly ASCII digits, some other digits
// (Arabic-Indic U+0663, full-width U+FF11), letters, separators, non-ASCII
// and invalid UTF-8.
inline std::vector<std::string> erzeugeFesteMusterWerte() {
    const std::vector<std::string> zeichen{
        "0",        "1",    "4",    "5",   "9", "6", "a", " ", "\n", "\xd9\xa3", "\xef\xbc\x91",
        "\xc3\xa4", "\xff", "\x80", "\xc3"};
    std::mt19937 zufall(15);
    std::vector<std::string> werte{"", "91160", "9116012345678"};
    for (int n = 0; n < 20000; ++n) {
        std::string wert = n % 3 == 0 ? "91160" : "";
        const int laenge = static_cast<int>(zufall() % 22);
        for (int i = 0; i < laenge; ++i) {
            // Four in five characters a plain digit.
            wert += zufall() % 5 != 0 ? std::string(1, static_cast<char>('0' + zufall() % 10))
                                      : zeichen[zufall() % zeichen.size()];
        }
        werte.push_back(wert);
    }
    return werte;
}

}  // namespace sarvekrules_42_0
