/*
 * Holds the hand-written scanners to the regular expressions they stand beside, on thousands of
 * values varied from samples. erzeugeWerte makes the values, halteAnMuster runs the compiled
 * pattern over them and hands each outcome to a callback, and the callback compares it with the
 * scanner or with an expected group. The country test has its own loop, since it also walks the
 * IBAN table. The regular expression is the reference throughout, so a pattern and its scanner
 * have to change together.
 */
#include "rules/verifiers/KennungsMuster.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/Regex.h"
#include "rules/base/RegexMatch.h"
#include "rules/base/TextHelper.h"
#include "rules/verifiers/IbanLaender.h"
#include "tests/rules/FormatTestFakes.h"
#include "tests/rules/IbanBeispiele.h"

namespace sarvekrules_42_0 {
namespace {

// Values near a pattern: its samples with characters replaced, dropped,
// doubled or inserted, from the pattern's own characters and from digits
// of other scripts, separators, non-ASCII and invalid UTF-8.
std::vector<std::string> erzeugeWerte(const std::vector<std::string>& beispiele, unsigned saat) {
    const std::vector<std::string> fremde{
        "\xd9\xa3", "\xef\xbc\x91", "\xc3\xa4", "\xff", "\x80", " ", "\n", "-", ".", "@", "+", "*"};
    const std::string eigene = "09AZaz.@-+*";
    // A fixed seed and plain % make a failure repeatable: the standard fixes the output of
    // mt19937, but not that of its distributions.
    std::mt19937 zufall(saat);
    // The empty text is put in by hand, which makes 4001 values in all.
    std::vector<std::string> werte{""};
    for (int n = 0; n < 4000; ++n) {
        std::string wert = beispiele[zufall() % beispiele.size()];
        // Zero to two edits; with zero the sample stays intact, which supplies the matching
        // values.
        const int schritte = static_cast<int>(zufall() % 3);
        // Two erasures can empty a short text, and % wert.size() would then divide by zero.
        for (int s = 0; s < schritte && !wert.empty(); ++s) {
            // A byte position, not a character position: an edit can cut a multi-byte character
            // inserted by the step before and leave invalid UTF-8.
            const std::size_t pos = zufall() % wert.size();
            const std::string zeichen = zufall() % 3 == 0 ? fremde[zufall() % fremde.size()]
                                                          : std::string(1, eigene[zufall() % eigene.size()]);
            switch (zufall() % 4) {
                case 0:
                    wert.replace(pos, 1, zeichen);
                    break;
                case 1:
                    wert.erase(pos, 1);
                    break;
                // Doubles the byte at pos: "DE8" at 1 becomes "DEE8".
                case 2:
                    wert.insert(pos, wert.substr(pos, 1));
                    break;
                default:
                    wert.insert(pos, zeichen);
                    break;
            }
        }
        werte.push_back(wert);
    }
    return werte;
}

// The samples should match muster, or too few hits remain for halteAnMuster. They need not be
// valid otherwise: "39.19.99" has the shape of a date but is none.
struct Scanner {
    std::string muster;
    bool (*passt)(std::string_view);
    std::vector<std::string> beispiele;
};

// Matches, and the expected group, by the compiled pattern.
void halteAnMuster(const std::string& muster, const std::vector<std::string>& werte,
                   const std::function<void(const std::string&, RegexMatch&, bool)>& vergleiche) {
    const Regex regex(muster, 0);
    // Invalid UTF-8 is a match error, logged here instead of to stderr.
    formattest::RecordingLogger logger;
    int treffer = 0;
    for (const std::string& wert : werte) {
        RegexMatch match(regex, wert, &logger);
        const bool passt = match.matchesWhole();
        treffer += passt ? 1 : 0;
        vergleiche(wert, match, passt);
    }
    // The values reach both sides of the pattern.
    EXPECT_GT(treffer, 20) << muster;
    EXPECT_LT(treffer, static_cast<int>(werte.size()) - 20) << muster;
}

TEST(KennungsMusterTest, ScannerNehmenGenauWasIhrMusterNimmt) {
    const Scanner scanner[] = {
        {MUSTER_IDNR, passtIdNr, {"86095742719", "0123456789"}},
        {MUSTER_DATUM_MMJJ, passtDatumMMJJ, {"12.00", "19.99", "00.45"}},
        {MUSTER_DATUM_TTMMJJ, passtDatumTTMMJJ, {"39.19.99", "01.01.00", "29.02.00"}},
        {MUSTER_USTIDNR, passtUStIdNr, {"DE123456788", "NL123456782B+1", "AT*aZ", "XX"}},
        {MUSTER_USTIDNR_OHNE_ZEICHEN, passtUStIdNrOhneZeichen, {"DE123456788", "NL123456782B01", "ATa"}},
        {MUSTER_DEUTSCHE_USTIDNR, passtDeutscheUStIdNr, {"123456788", "999999999"}},
        {MUSTER_IBAN,
         passtIBAN,
         {"DE89370400440532013000", "ad12a", "GB82WEST12345698765432" + std::string(12, 'z')}},
        {MUSTER_BIC, passtBIC, {"DEUTDEFF", "deutdeff500", "ABCDEF12xyz"}},
    };
    for (const Scanner& s : scanner) {
        halteAnMuster(s.muster, erzeugeWerte(s.beispiele, 16),
                      [&](const std::string& wert, RegexMatch&, bool passt) {
                          // Inside the lambda a failed ASSERT ends just this call, so the
                          // remaining values are still compared.
                          ASSERT_EQ(s.passt(wert), passt) << s.muster << " on \"" << wert << "\"";
                      });
    }
}

TEST(KennungsMusterTest, DieLaenderVonIbanUndBicStehenAmAnfang) {
    halteAnMuster(MUSTER_IBAN, erzeugeWerte({"DE89370400440532013000", "xy12a"}, 17),
                  [](const std::string& wert, RegexMatch& match, bool passt) {
                      if (passt) {
                          EXPECT_EQ(match.group(1), wert.substr(0, 2));
                      }
                  });
    halteAnMuster(MUSTER_BIC, erzeugeWerte({"DEUTDEFF", "deutdeff500"}, 18),
                  [](const std::string& wert, RegexMatch& match, bool passt) {
                      if (passt) {
                          // The country follows the four-character bank code: "DEUTDEFF" gives
                          // "DE" from index 4.
                          EXPECT_EQ(match.group(1), wert.substr(4, 2));
                      }
                  });
}

TEST(KennungsMusterTest, DieTopLevelDomainIstDieLetzteGruppe) {
    // 63 characters are the longest label DNS allows, so one inserted character crosses the limit.
    const std::string lang(63, 'b');
    const std::vector<std::string> beispiele{"a@de", "x.y!#$%&'*+/=?^_`{|}~-@a-b.c.de",
                                             "a@" + lang + ".xn--p1ai", "a@b." + lang, "A@B-1.C"};
    halteAnMuster(MUSTER_EMAIL, erzeugeWerte(beispiele, 19),
                  [](const std::string& wert, RegexMatch& match, bool passt) {
                      // An empty result is how the scanner reports a text that does not match.
                      const std::string_view domain = emailTopLevelDomain(wert);
                      ASSERT_EQ(!domain.empty(), passt) << "\"" << wert << "\"";
                      if (passt) {
                          // The pattern can capture the domain in either of two groups; the second
                          // counts if it is filled.
                          const std::string letzte = match.group(2).empty() ? match.group(1) : match.group(2);
                          EXPECT_EQ(domain, letzte) << wert;
                      }
                  });
}

TEST(KennungsMusterTest, JedesIbanLandNachSeinemMuster) {
    // Samples and countries are paired by index, so both lists need the same length and, as
    // checked in the loop, the same order.
    ASSERT_EQ(std::size(IBAN_BEISPIELE), getIbanLaender().size());
    for (std::size_t i = 0; i < getIbanLaender().size(); ++i) {
        const IbanLand& land = getIbanLaender()[i];
        ASSERT_EQ(std::string(IBAN_BEISPIELE[i]).substr(0, 2), land.land);
        // Lower case and other countries' layouts around the sample.
        const std::vector<std::string> beispiele{IBAN_BEISPIELE[i], IBAN_BEISPIELE[(i + 1) % 37],
                                                 toLowerCopy(IBAN_BEISPIELE[i])};
        const Regex regex(land.muster, 0);
        formattest::RecordingLogger logger;
        int treffer = 0;
        for (const std::string& wert : erzeugeWerte(beispiele, 20)) {
            RegexMatch match(regex, wert, &logger);
            const bool passt = match.matchesWhole();
            treffer += passt ? 1 : 0;
            // This ASSERT stands in the test body itself, so the first mismatch ends the whole
            // test, later countries included.
            ASSERT_EQ(passtIbanAufbau(land, wert), passt) << land.muster << " on \"" << wert << "\"";
        }
        EXPECT_GT(treffer, 20) << land.muster;
    }
}

}  // namespace
}  // namespace sarvekrules_42_0
