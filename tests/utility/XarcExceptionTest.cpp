/*
 * Checks that the exception carries a numeric code and a message through construction, copying,
 * assignment and a catch by its standard base class. The tests read the message both through
 * what() and through getMessage().
 */
#include "utility/XarcException.h"

#include <gtest/gtest.h>

namespace xarc::exception {
namespace {

TEST(XarcExceptionTest, CarriesCodeAndMessage) {
    const XarcException fromText(std::string("x"));
    // Without a code of its own the exception takes 610001001.
    EXPECT_EQ(fromText.getCode(), 610001001);
    EXPECT_STREQ(fromText.what(), "x");
    const XarcException fromChars("y");
    EXPECT_EQ(fromChars.getCode(), 610001001);
    EXPECT_EQ(fromChars.getMessage(), "y");
    const XarcException withCode(610001053, std::string("z"));
    EXPECT_EQ(withCode.getCode(), 610001053);
    EXPECT_STREQ(withCode.what(), "z");
}

TEST(XarcExceptionTest, NullMessageIsEmpty) {
    // The temporary lives until the end of the statement, so the pointer from what() is still
    // valid during the comparison.
    EXPECT_STREQ(XarcException(610001014, nullptr).what(), "");
    EXPECT_EQ(XarcException(610001014, nullptr).getCode(), 610001014);
    EXPECT_STREQ(XarcException(static_cast<const char*>(nullptr)).what(), "");
}

TEST(XarcExceptionTest, CopiesKeepBothFields) {
    const XarcException original(610001014, "Verzeichnis fehlt");
    const XarcException copy(original);
    EXPECT_EQ(copy.getCode(), 610001014);
    EXPECT_STREQ(copy.what(), "Verzeichnis fehlt");

    // It starts with another code and text, so the assignment has to replace both.
    XarcException assigned("anders");
    assigned = original;
    EXPECT_EQ(assigned.getCode(), 610001014);
    EXPECT_EQ(assigned.getMessage(), "Verzeichnis fehlt");
}

TEST(XarcExceptionTest, IsCaughtAsStdException) {
    try {
        throw XarcException(610001053, "Attribute nicht lesbar");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Attribute nicht lesbar");
    }
}

}  // namespace
}  // namespace xarc::exception
