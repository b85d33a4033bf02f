/*
 * Checks hand-written scanners against the regular expressions they correspond to. Every generated
 * value goes through both, and the two must agree on acceptance and, where accepted, on the text
 * of the groups.
 */
#include "rules/verifiers/FesteMuster.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"
#include "tests/rules/FesteMusterWerte.h"
#include "tests/rules/FormatTestFakes.h"

namespace sarvekrules_42_0 {
namespace {

// Pairs a pattern with its scanner. Groups are half-open ranges, so {2, 4} covers the characters
// at positions 2 and 3.
struct Scanner {
    const char* muster;
    bool (*passt)(std::string_view);
    // The fixed positions of the groups 1 to n.
    std::vector<std::pair<std::size_t, std::size_t>> gruppen;
};

TEST(FesteMusterTest, ScannerNehmenGenauWasDasMusterNimmtMitDenselbenGruppen) {
    const Scanner scanner[] = {
        {MUSTER_BUNDESFORM, passtBundesform, {{0, 2}, {2, 4}}},
        {MUSTER_DREIZEHN_ZIFFERN, passtDreizehnZiffern, {{0, 2}}},
        {MUSTER_BUNDESSTEUERNUMMER, passtBundessteuernummer, {}},
        {MUSTER_BUNDESFINANZAMTSNUMMER, passtBundesfinanzamtsnummer, {}},
        {MUSTER_EWAZ, passtEWAz, {{0, 2}, {2, 4}, {4, 5}}},
    };
    const std::vector<std::string> werte = erzeugeFesteMusterWerte();
    // Invalid UTF-8 is a match error, logged here instead of to stderr.
    formattest::RecordingLogger logger;
    for (const Scanner& s : scanner) {
        const Regex regex(s.muster, 0);
        int treffer = 0;
        for (const std::string& wert : werte) {
            RegexMatch match(regex, wert, &logger);
            // The regular expression is the yardstick, and the whole value has to match, not just
            // a part of it.
            const bool erwartet = match.matchesWhole();
            ASSERT_EQ(s.passt(wert), erwartet) << s.muster << " on \"" << wert << "\"";
            // Groups have meaning after a match, so refused values stop here.
            if (!erwartet) {
                continue;
            }
            ++treffer;
            for (std::size_t g = 0; g < s.gruppen.size(); ++g) {
                const auto [von, bis] = s.gruppen[g];
                // Regex groups count from 1 while the list starts at 0. For {2, 4} the expected
                // text is substr(2, 2).
                EXPECT_EQ(match.group(static_cast<int>(g) + 1), wert.substr(von, bis - von)) << s.muster;
            }
        }
        // The values reach both sides of every pattern.
        EXPECT_GT(treffer, 20) << s.muster;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
