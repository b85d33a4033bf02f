#pragma once

namespace sarvekrules_42_0 {

// The operator codes that generated code passes to the comparisons as int.
// Codes 6 and 7 are none.
struct Vergleichsoperator {
    static constexpr int GROESSER = 0;
    static constexpr int UNGLEICH = 1;
    static constexpr int KLEINER = 2;
    static constexpr int GLEICH = 3;
    static constexpr int GROESSER_GLEICH = 4;
    static constexpr int KLEINER_GLEICH = 5;
    // The tolerance comparisons: the numbers differ by more than 10, 5, 2
    // and 1.
    static constexpr int ABSTAND_UEBER_10 = 8;
    static constexpr int ABSTAND_UEBER_5 = 9;
    static constexpr int ABSTAND_UEBER_2 = 10;
    static constexpr int ABSTAND_UEBER_1 = 11;
    // passtZuMuster: the text must not match the pattern.
    static constexpr int PASST_NICHT = 12;
};

}  // namespace sarvekrules_42_0
