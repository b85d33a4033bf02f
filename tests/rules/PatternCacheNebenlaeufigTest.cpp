#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/RegexMatch.h"
#include "rules/functions/PatternCache.h"
#include "tests/rules/Gleichzeitig.h"

namespace sarvekrules_42_0 {
namespace {

// The first uses of one text meet in the cache: all get the one pattern,
// and each matches with it outside the lock.
TEST(PatternCacheNebenlaeufigTest, ErsteBenutzungEinesTextesGibtEineAdresse) {
    const std::string muster = "[A-Z]{2}[0-9]{3,9}";
    std::vector<const Regex*> adressen(THREADS);
    std::vector<int> treffer(THREADS);
    gleichzeitig([&](int t) {
        adressen[t] = &PatternCache::getCompiledPattern(muster);
        // Another text in between grows the map while references are out.
        PatternCache::getCompiledPattern("x{" + std::to_string(t + 1) + "}");
        const std::string wert = "DE" + std::to_string(100 + t);
        treffer[t] = RegexMatch(*adressen[t], wert).matchesWhole() ? 1 : 0;
    });
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(adressen[t], adressen.front()) << t;
        EXPECT_EQ(treffer[t], 1) << t;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
