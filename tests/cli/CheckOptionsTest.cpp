/*
 * Pins down the command line of the checker: what parseOptions stores, which argument lists it
 * rejects, and what runCommandLine prints and returns for help and for errors. A last test fixes
 * how result codes become exit statuses. The run tests pass string streams for both outputs, so
 * they can compare the printed text exactly.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CheckOptions.h"
#include "cli/CheckRun.h"

using namespace xarc::check;

namespace {

// One call sets every field that is compared below, each to a value that can be told from the
// others. "-5" starts with a hyphen and must still be read as the value of its option, not as an
// option.
TEST(CheckOptions, EveryOption) {
    const CheckOptions o = parseOptions({"--plugin", "p.so", "--datenart", "Statusabfrage_16", "--result",
                                         "r.xml", "--no-validate", "--fingerprint-forbidden", "--print",
                                         "out/%t.pdf", "--idnr-flag", "3", "--no-error-output",
                                         "--no-hint-output", "--certificate-code", "-5", "--log", "req.xml"});
    EXPECT_EQ(o.plugin, "p.so");
    EXPECT_EQ(o.datenart, "Statusabfrage_16");
    EXPECT_EQ(o.resultFile, "r.xml");
    EXPECT_FALSE(o.validate);
    EXPECT_TRUE(o.fingerprintVerboten);
    EXPECT_EQ(o.printPattern, std::optional<std::string>("out/%t.pdf"));
    EXPECT_EQ(o.idNrFlag, 3);
    EXPECT_FALSE(o.fehlerAusgabe);
    EXPECT_FALSE(o.hinweisAusgabe);
    EXPECT_EQ(o.certificateCode, -5);
    // "--log" takes no value, so the "req.xml" after it has to end up as the request.
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.request, "req.xml");
}

TEST(CheckOptions, Defaults) {
    const CheckOptions o = parseOptions({"req.xml"});
    EXPECT_TRUE(o.validate);
    EXPECT_FALSE(o.printPattern.has_value());
    EXPECT_EQ(o.certificateCode, 0);
    // With "--list" the request may be left out, while an empty argument list is a usage error.
    EXPECT_TRUE(parseOptions({"--list"}).listOnly);
}

// In order: no request, two requests, an unknown option, an option without its value, a value that
// is no number, a number beyond 32 bits, and two requests in spite of "--list".
TEST(CheckOptions, UsageErrors) {
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"a.xml", "b.xml"},
                                                       {"--bogus", "a.xml"},
                                                       {"a.xml", "--plugin"},
                                                       {"--idnr-flag", "x", "a.xml"},
                                                       {"--certificate-code", "99999999999", "a.xml"},
                                                       {"--list", "a.xml", "b.xml"}};
    for (const auto& args : bad) {
        EXPECT_THROW(parseOptions(args), UsageError) << ::testing::PrintToString(args);
    }
}

// Help is asked for wherever it stands, unless the command line has gone
// wrong before it.
TEST(CommandLine, HelpPrintsTheUsageOnStandardOutput) {
    // The last two lists would be usage errors without help; as "--help" comes before the faulty
    // argument, it wins.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"-h"},
                                               {"a.xml", "-h"},
                                               {"--help", "--bogus"},
                                               {"--list", "--help", "a.xml", "b.xml"}}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCommandLine(args, out, err), ExitStatus::Ok) << ::testing::PrintToString(args);
        EXPECT_EQ(out.str(), USAGE);
        EXPECT_EQ(err.str(), "");
    }
    std::ostringstream out;
    std::ostringstream err;
    // The same two arguments the other way round: the unknown option is met first, so standard
    // output stays empty and the usage follows the message on the error stream.
    EXPECT_EQ(runCommandLine({"--bogus", "--help"}, out, err), ExitStatus::UsageOrFile);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), std::string("xarc-check: Unbekannte Option: --bogus\n") + USAGE);
}

// 610001003 gives 1 but 610001044 gives 2, so the leading digits alone do not decide the status.
TEST(ExitStatus, FollowsTheLastCode) {
    EXPECT_EQ(exitStatusFor(0), 0);
    EXPECT_EQ(exitStatusFor(610001002), 1);
    EXPECT_EQ(exitStatusFor(610001003), 1);
    EXPECT_EQ(exitStatusFor(610001044), 2);
    EXPECT_EQ(exitStatusFor(610301006), 2);
}

}  // namespace
