/*
 * Checks how a file name is built from a pattern, a ticket and the question whether there are
 * several blocks. Slashes become backslashes, and with several blocks the ticket replaces each %t
 * or, without one, goes in front of the extension.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/PdfFileNames.h"
#include "tests/framework/HostFixture.h"

namespace {

struct NameCase {
    const char* muster;
    const char* ticket;
    // If false, the ticket is not used at all: %t stays in the name, and even "../x" does no harm
    // to the result.
    bool mehrereBloecke;
    const char* name;
};

class PdfFileNameTest : public HostFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PdfFileNameTest, FollowsThePatternAndTheTicket) {
    const NameCase& c = GetParam();
    // Starts with a text, so the cases that expect "" show that the old content is cleared and not
    // just left alone.
    std::string out = "vorher";
    xarc::zuv2::PrintUtils::buildPdfDateiname(out, nullptr, c.muster, c.ticket, c.mehrereBloecke);
    EXPECT_EQ(out, c.name);
}

// The dot in the directory a.b is not taken for an extension. A ticket of 32 characters is
// accepted, one of 33 gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PdfFileNameTest,
    ::testing::Values(NameCase{"C:/out/bescheid.pdf", "T1", true, "C:\\out\\bescheid_T1.pdf"},
                      NameCase{"C:/out/%t.pdf", "T1", true, "C:\\out\\T1.pdf"},
                      NameCase{"C:/out/%t_%t.pdf", "T1", true, "C:\\out\\T1_T1.pdf"},
                      NameCase{"C:/out/%t.pdf", "T1", false, "C:\\out\\%t.pdf"},
                      NameCase{"bescheid", "T1", true, "bescheid_T1"},
                      NameCase{"/tmp/a.b/bescheid.pdf", "T1", true, "\\tmp\\a.b\\bescheid_T1.pdf"},
                      // An empty pattern names no file, whatever the number of blocks.
                      NameCase{"", "T1", false, ""}, NameCase{"", "T1", true, ""},
                      // Only tickets of the request schema's ticket type become part of a path.
                      NameCase{"C:/out/%t.pdf", "../../etc/x", true, ""},
                      NameCase{"C:/out/bescheid.pdf", "a\\b", true, ""},
                      NameCase{"C:/out/bescheid.pdf", "", true, ""},
                      NameCase{"C:/out/bescheid.pdf", "T\n1", true, ""},
                      NameCase{"C:/out/bescheid.pdf", "123456789012345678901234567890123", true, ""},
                      NameCase{"C:/out/bescheid.pdf", "12345678901234567890123456789012", true,
                               "C:\\out\\bescheid_12345678901234567890123456789012.pdf"},
                      NameCase{"C:/out/bescheid.pdf", "../x", false, "C:\\out\\bescheid.pdf"}));

}  // namespace
