/*
 * Checks the embedded list of top-level domains against the text file it must equal, then the
 * lookup set built from it. The set holds lower-case lines, so a name has to be lower-cased before
 * it is looked up.
 */
#include "rules/verifiers/TopLevelDomains.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace sarvekrules_42_0 {
namespace {

const char KOPFZEILE[] = "# Version 2021042200, Last Updated Thu Apr 22 07:07:01 2021 UTC";

TEST(TopLevelDomainsTest, DerEingebetteteTextIstDieListe) {
    // Binary mode keeps the line ends as they are in the file, since the comparison is byte for
    // byte.
    std::ifstream datei(
        std::string(XARC_TEST_DATA_DIR) + "/../../rules/verifiers/tlds-alpha-by-domain-2021042200.txt",
        std::ios::binary);
    ASSERT_TRUE(datei.is_open());
    const std::string liste{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    EXPECT_EQ(getTopLevelDomainText(), liste);
    // sizeof counts the closing null character, which makes room for the line break behind the
    // header.
    EXPECT_EQ(getTopLevelDomainText().substr(0, sizeof KOPFZEILE), std::string(KOPFZEILE) + "\n");
}

TEST(TopLevelDomainsTest, DieKopfzeileUnd1498NamenInKleinschrift) {
    const TopLevelDomainSet& domains = getTopLevelDomains();
    EXPECT_EQ(domains.size(), 1u + 1498u);
    // The header line is in the set, lower case as every line.
    EXPECT_EQ(domains.count("# version 2021042200, last updated thu apr 22 07:07:01 2021 utc"), 1u);
    for (const char* name : {"de", "com", "zuerich", "xn--vermgensberatung-pwb", "aaa", "zw"}) {
        EXPECT_EQ(domains.count(name), 1u) << name;
    }
    for (const char* name : {"DE", "", "invalidtld", "bit"}) {
        EXPECT_EQ(domains.count(name), 0u) << name;
    }
}

TEST(TopLevelDomainsTest, LeereZeilenZaehlenNicht) {
    // "AB" and "ab" fall together into one entry, and the last line counts without a line break.
    EXPECT_EQ(buildTopLevelDomainSet("# Kopf\n\nAB\n\nCd\nab"), (TopLevelDomainSet{"# kopf", "ab", "cd"}));
    EXPECT_TRUE(buildTopLevelDomainSet("").empty());
    EXPECT_TRUE(buildTopLevelDomainSet("\n\n").empty());
}

}  // namespace
}  // namespace sarvekrules_42_0
