#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/RegexMatch.h"
#include "rules/functions/PatternCache.h"
#include "tests/rules/Gleichzeitig.h"

namespace sarvekrules_42_0 {
namespace {

// The first uses of one cached pattern meet: its machine code is shared,
// while each thread matches on a JIT stack of its own, one value in
// machine code and one that runs the stack out and goes to the interpreter.
TEST(RegexJitNebenlaeufigTest, ErsteBenutzungEinesGecachtenMusters) {
    const std::string muster = "([A-Z]{2})([0-9]{3,9})|((a)|b)*";
    const std::string lang(99999, 'a');
    std::vector<std::string> land(THREADS);
    std::vector<int> treffer(THREADS);
    gleichzeitig([&](int t) {
        const Regex& regex = PatternCache::getCompiledPattern(muster);
        const std::string wert = "DE" + std::to_string(100 + t);
        RegexMatch kurz(regex, wert);
        if (kurz.matchesWhole()) {
            land[t] = kurz.group(1);
        }
        RegexMatch ueberlauf(regex, lang);
        treffer[t] = ueberlauf.matchesWhole() && !ueberlauf.hatMatchFehler() && ueberlauf.group(4) == "a";
    });
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(land[t], "DE") << t;
        EXPECT_EQ(treffer[t], 1) << t;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
