/*
 * Checks the thin layer over the operating system: full paths, temporary directory, module files,
 * file status and strict UTF-8 and UTF-16 conversion. Its paths are native ones with slashes.
 * Calls that can fail return false, and several also hand back an errno value, which the tests
 * compare. Working directory and TMPDIR are shared by the whole process, so tests that change them
 * put them back.
 */
#include "utility/Platform.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace xarc::util::platform {
namespace {

std::string workingDirectory() {
    std::string current;
    int error = 0;
    // EXPECT instead of ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(currentDirectory(current, error));
    return current;
}

struct FullPathCase {
    const char* path;
    const char* expected;
};

TEST(PlatformFullPath, CollapsesDotsLexically) {
    // Dots are resolved on the text, so the names need not exist. ".." at the root has no effect:
    // "/../../x" is "/x". Exactly two leading slashes are kept, three shrink to one, and a
    // trailing slash stays.
    const std::vector<FullPathCase> cases = {
        {"/a/./b/../c", "/a/c"},
        {"/a//b", "/a/b"},
        {"///a", "/a"},
        // A leading pair of slashes stays: it names a network root.
        {"//server/share/../x", "//server/x"},
        {"/..", "/"},
        {"/../../x", "/x"},
        {"/", "/"},
        {"/a/b/", "/a/b/"},
        {"/a/..", "/"},
    };
    for (const auto& c : cases) {
        std::string out;
        int error = 0;
        ASSERT_TRUE(fullPath(c.path, out, error)) << c.path;
        EXPECT_EQ(c.expected, out) << c.path;
    }
}

TEST(PlatformFullPath, PutsTheCurrentDirectoryBeforeARelativePath) {
    const std::string saved = workingDirectory();
    ASSERT_EQ(0, chdir("/usr"));
    std::string relative;
    std::string parent;
    int error = 0;
    // Results are stored and the directory is restored before they are asserted; a failing ASSERT
    // returns at once and would leave later tests in /usr.
    const bool relativeDone = fullPath("x/./y", relative, error);
    const bool parentDone = fullPath("../..", parent, error);
    ASSERT_EQ(0, chdir(saved.c_str()));
    ASSERT_TRUE(relativeDone);
    ASSERT_TRUE(parentDone);
    EXPECT_EQ("/usr/x/y", relative);
    // From /usr the first ".." reaches the root and the second stays there.
    EXPECT_EQ("/", parent);
}

TEST(PlatformFullPath, RefusesAResultBeyondTheLimit) {
    std::string out;
    int error = 0;
    // The text has 40001 characters; it is refused, not shortened.
    EXPECT_FALSE(fullPath("/" + std::string(40000, 'a'), out, error));
    EXPECT_EQ(ENAMETOOLONG, error);
}

class PlatformTempDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        // getenv returns a pointer into the environment, which setenv may invalidate, so the value
        // is copied. hadValue_ tells an unset variable from an empty one, so TearDown can restore
        // either state.
        const char* value = std::getenv("TMPDIR");
        hadValue_ = value != nullptr;
        saved_ = hadValue_ ? value : "";
    }
    void TearDown() override {
        if (hadValue_) {
            setenv("TMPDIR", saved_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    bool hadValue_ = false;
    std::string saved_;
};

TEST_F(PlatformTempDirectory, UsesAnAbsoluteTmpdirWithTrailingSeparator) {
    // A missing final slash is added and an existing one is not doubled. Relative, empty and unset
    // values all fall back to /tmp/. The last argument 1 makes setenv replace an existing value.
    setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ("/var/tmp/", tempDirectory());
    setenv("TMPDIR", "/srv/scratch/", 1);
    EXPECT_EQ("/srv/scratch/", tempDirectory());
    setenv("TMPDIR", "relative/dir", 1);
    EXPECT_EQ("/tmp/", tempDirectory());
    setenv("TMPDIR", "", 1);
    EXPECT_EQ("/tmp/", tempDirectory());
    unsetenv("TMPDIR");
    EXPECT_EQ("/tmp/", tempDirectory());
}

TEST(PlatformModules, ExecutableAndModuleOfOwnCode) {
    std::string executable;
    int error = 0;
    ASSERT_TRUE(executablePath(executable, error));
    EXPECT_EQ('/', executable.front());
    EXPECT_NE(std::string::npos, executable.find("utility_tests"));

    // This test is linked into the executable, so its module is the executable.
    std::string module;
    // Any address inside the code of a module identifies it, so a local function will do.
    ASSERT_TRUE(modulePath(reinterpret_cast<const void*>(&workingDirectory), module));
    EXPECT_EQ(executable, module);

    // A function of the C library lies in a shared object of its own.
    std::string libc;
    ASSERT_TRUE(modulePath(reinterpret_cast<const void*>(&std::getenv), libc));
    EXPECT_NE(std::string::npos, libc.find("libc"));

    std::string none;
    // The null address lies in no module, which is answered with false.
    EXPECT_FALSE(modulePath(nullptr, none));
}

TEST(PlatformFiles, FileStatusTellsDirectoriesAndMissingEntries) {
    bool isDirectory = false;
    int error = 0;
    ASSERT_TRUE(fileStatus("/", isDirectory, error));
    EXPECT_TRUE(isDirectory);
    // The error code matters here: callers pass it to isNotFoundError to tell a missing entry from
    // a real failure.
    EXPECT_FALSE(fileStatus("/no/such/entry/here", isDirectory, error));
    EXPECT_EQ(ENOENT, error);
}

TEST(PlatformFiles, NotFoundErrors) {
    // Names that are too long or invalid count as missing, because no such entry can exist. Denied
    // access, I/O errors and link loops must stay errors, or they would be hidden as "not found".
    for (int error : {ENOENT, ENOTDIR, ENAMETOOLONG, EINVAL}) {
        EXPECT_TRUE(isNotFoundError(error)) << error;
    }
    for (int error : {0, EACCES, EIO, ELOOP}) {
        EXPECT_FALSE(isNotFoundError(error)) << error;
    }
}

TEST(PlatformUtf16, RoundTripsEveryPlane) {
    // a, a-umlaut, euro, G clef (outside the Basic Multilingual Plane)
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E";
    std::u16string wide;
    ASSERT_TRUE(utf8ToUtf16(text, wide));
    EXPECT_EQ(std::u16string(u"a\u00E4\u20AC\U0001D11E"), wide);
    std::string back;
    ASSERT_TRUE(utf16ToUtf8(wide.c_str(), back));
    EXPECT_EQ(text, back);
}

TEST(PlatformUtf16, RejectsMalformedUtf8) {
    const std::vector<std::string> malformed = {
        "\x80",              // continuation byte in lead position
        "\xC3",              // cut by the end
        "\xC3(",             // missing continuation byte
        "\xC0\x80",          // overlong form of NUL
        "\xE0\x80\xAF",      // overlong three-byte form
        "\xED\xA0\x80",      // surrogate value
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (const auto& text : malformed) {
        std::u16string wide;
        // The valid "ok" in front puts the fault behind good input, so the conversion must fail
        // even after it has begun well.
        EXPECT_FALSE(utf8ToUtf16("ok" + text, wide)) << testing::PrintToString(text);
    }
}

TEST(PlatformUtf16, RejectsUnpairedSurrogates) {
    // In turn: a high surrogate cut off by the end, a low one with nothing before it, and a high
    // one followed by another high one.
    const std::vector<std::u16string> unpaired = {u"a\xD800", u"\xDC00z", std::u16string(u"\xD800\xD800")};
    for (const auto& wide : unpaired) {
        std::string out;
        EXPECT_FALSE(utf16ToUtf8(wide.c_str(), out));
    }
    // The old "x" shows that a successful conversion of empty text clears the output.
    std::string empty = "x";
    EXPECT_TRUE(utf16ToUtf8(u"", empty));
    EXPECT_EQ("", empty);
}

}  // namespace
}  // namespace xarc::util::platform
