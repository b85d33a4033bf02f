/*
 * Checks the path type, which holds its text with backslashes and does all its work on that text
 * without asking the file system. Slashes are converted when text enters, by construction,
 * assignment, joining or appending, and native() turns them back. The tables cover drive, network
 * and device forms, because the root decides where splitting, going to the parent and the test for
 * an absolute path must stop.
 */
#include "utility/Path.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace xarc::util {
namespace {

TEST(Path, SlashesBecomeBackslashesOnEntry) {
    EXPECT_EQ("a\\b\\c.txt", Path("a/b/c.txt").str());
    EXPECT_EQ("a\\b", Path(std::string("a/b")).str());
    // A null pointer counts as empty text, in construction, assignment and comparison alike.
    EXPECT_EQ("", Path(static_cast<const char*>(nullptr)).str());
    Path path;
    path = "x/y";
    EXPECT_EQ("x\\y", path.str());
    path = std::string("/z");
    EXPECT_EQ("\\z", path.str());
    path.assign("p/q");
    EXPECT_EQ("p\\q", path.str());
    path = static_cast<const char*>(nullptr);
    EXPECT_EQ("", path.str());
    EXPECT_STREQ("", path.c_str());
}

TEST(Path, ComparesBytesWithoutNormalisingTheOtherText) {
    const Path path("a/b");
    EXPECT_TRUE(path == Path("a\\b"));
    EXPECT_TRUE(path == "a\\b");
    EXPECT_TRUE(path == std::string("a\\b"));
    EXPECT_TRUE("a\\b" == path);
    // The right side is taken byte by byte and not converted, so "a/b" differs from the stored
    // "a\b". Callers comparing with raw text must pass backslashes.
    EXPECT_TRUE(path != "a/b");
    EXPECT_TRUE(std::string("a/b") != path);
    // Case matters, unlike in Windows file names.
    EXPECT_TRUE(path != Path("A\\B"));
    EXPECT_TRUE(Path() == static_cast<const char*>(nullptr));
    std::ostringstream out;
    out << path;
    EXPECT_EQ("a\\b", out.str());
}

TEST(Path, NativeFormUsesSlashes) {
    EXPECT_EQ("/tmp/dir/file.txt", Path("\\tmp\\dir/file.txt").native());
    EXPECT_EQ("\\tmp\\dir\\file.txt", Path("\\tmp\\dir/file.txt").str());
    EXPECT_EQ("", Path().native());
}

struct JoinCase {
    const char* left;
    const char* right;
    const char* joined;
};

TEST(Path, JoinPutsOneSeparatorBetween) {
    // A separator is added only if neither side brings one and neither is empty. If both bring
    // one, both stay: "a/" and "/b" give two backslashes. A bare "C:" also gets one, which turns
    // it into a rooted path.
    const std::vector<JoinCase> cases = {
        {"a", "b", "a\\b"}, {"a\\", "b", "a\\b"},   {"a", "\\b", "a\\b"}, {"", "b", "b"},
        {"a", "", "a"},     {"a/", "/b", "a\\\\b"}, {"C:", "x", "C:\\x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.joined, (Path(c.left) / c.right).str()) << c.left << " / " << c.right;
        Path compound(c.left);
        compound /= std::string(c.right);
        EXPECT_EQ(c.joined, compound.str());
    }
    // The argument is the object being changed, so its text must still be intact when it is
    // appended.
    Path self("a");
    self /= self;
    EXPECT_EQ("a\\a", self.str());
}

TEST(Path, AppendAddsTextAsItIs) {
    // Unlike /=, += inserts no separator; it only converts slashes, also in a single character.
    Path path("dir");
    path += "/file";
    path += '.';
    path += '/';
    EXPECT_EQ("dir\\file.\\", path.str());
    EXPECT_EQ("dir\\x", (Path("dir") + "/x").str());
    EXPECT_EQ("dir\\", (Path("dir") + '/').str());
}

struct SplitCase {
    const char* path;
    const char* directory;
    const char* stem;
    const char* extension;
};

TEST(Path, SplitIntoDirectoryStemAndExtension) {
    // The last dot starts the extension, so "file.tar.gz" keeps "file.tar" as stem and ".profile"
    // is all extension. A dot in a directory name does not count. The separator before the name is
    // dropped unless it belongs to the root: "C:\file" gives "C:\", but "C:\dir\file" would give
    // "C:\dir". A path ending in a separator has the stem "." unless it is a root.
    const std::vector<SplitCase> cases = {
        {"C:\\dir\\file.tar.gz", "C:\\dir", "file.tar", ".gz"},
        {"C:\\file", "C:\\", "file", ""},
        {"C:name.txt", "C:", "name", ".txt"},
        {"file", "", "file", ""},
        {".profile", "", "", ".profile"},
        {"dir\\", "dir", ".", ""},
        {"..", "", "..", ""},
        {".", "", ".", ""},
        {"dir\\..", "dir", "..", ""},
        {"dir.d\\x", "dir.d", "x", ""},
        {"\\file.txt", "\\", "file", ".txt"},
        {"C:\\", "C:\\", "", ""},
        {"\\\\server\\share\\a.b", "\\\\server\\share", "a", ".b"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // The old text shows that parts which turn out empty are overwritten too.
        Path directory("junk"), stem("junk"), extension("junk");
        Path(c.path).split(directory, stem, extension);
        EXPECT_EQ(c.directory, directory.str()) << c.path;
        EXPECT_EQ(c.stem, stem.str()) << c.path;
        EXPECT_EQ(c.extension, extension.str()) << c.path;
    }
    // The path itself may receive one of the parts.
    Path inPlace("C:\\dir\\a.txt"), stem, extension;
    // The directory is written into the source, so stem and extension must not be read from the
    // already shortened text.
    inPlace.split(inPlace, stem, extension);
    EXPECT_EQ("C:\\dir", inPlace.str());
    EXPECT_EQ("a", stem.str());
    EXPECT_EQ(".txt", extension.str());

    const Path path("C:\\dir\\a.txt");
    EXPECT_EQ("a.txt", path.filename().str());
    EXPECT_EQ("a", path.stem().str());
    EXPECT_EQ(".txt", path.extension().str());
}

TEST(Path, ParentDropsTheLastComponentButNeverTheRoot) {
    // A trailing separator counts as the end of an empty name: "C:\dir\" loses just that. For
    // "\\server\share\dir" the separator after the share stays as part of the root, while the bare
    // share is returned unchanged.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"C:\\dir\\a.txt", "C:\\dir"},
        {"C:\\a.txt", "C:\\"},
        {"C:\\", "C:\\"},
        {"a.txt", ""},
        {"C:\\dir\\", "C:\\dir"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server\\share\\dir", "\\\\server\\share\\"},
        {"\\\\server\\share\\dir\\x", "\\\\server\\share\\dir"},
        {"\\a", "\\"},
        {"a\\b", "a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Path(c.first).parentPath().str()) << c.first;
        Path inPlace(c.first);
        // removeFileName must do in place what parentPath does on a copy.
        inPlace.removeFileName();
        EXPECT_EQ(c.second, inPlace.str()) << c.first;
    }
}

TEST(Path, ReplaceExtension) {
    // The dot is supplied if missing, and an empty extension removes the old one with its dot.
    // ".." has no extension, so it is kept whole and ".x" follows, giving three dots.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"x.txt", "pdf", "x.pdf"}, {"x", ".pdf", "x.pdf"},
        {"x.txt", "", "x"},        {"dir.d\\x", "pdf", "dir.d\\x.pdf"},
        {"a.b.c", "d", "a.b.d"},   {"..", "x", "...x"},
        {"x", "a/b", "x.a\\b"},
    };
    for (const auto& [path, extension, expected] : cases) {
        Path changed(path);
        changed.replaceExtension(extension);
        EXPECT_EQ(expected, changed.str()) << path << " with " << extension;
    }
}

TEST(Path, RootSeparatorPosition) {
    const size_t none = std::string::npos;
    // In "\\server\share\x" the two leading backslashes, "server", a backslash and "share" fill
    // positions 0 to 13, so the root ends at 14. Without a separator after the share the result is
    // 13, the last character, so it need not point at a backslash.
    const std::vector<std::pair<const char*, size_t>> cases = {
        {"C:\\dir", 2},
        {"\\dir", 0},
        {"dir\\x", none},
        {"", none},
        {"C:", none},
        {"\\\\server\\share\\x", 14},
        {"\\\\server\\share", 13},
        {"\\\\server", none},
        {"\\\\?\\C:\\x", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Path(c.first).rootSeparatorPosition()) << c.first;
    }
}

TEST(Path, ClassifyPath) {
    // A drive needs a letter, a colon and a backslash: "C:dir" depends on the drive's current
    // directory and "1:\dir" has no letter. Two backslashes without a server name are no network
    // path.
    const std::vector<std::pair<const char*, PathKind>> cases = {
        {"\\\\?\\C:\\dir", PathKind::Device},
        {"\\\\.\\COM1", PathKind::Device},
        {"\\\\server\\share", PathKind::Unc},
        {"C:\\dir", PathKind::DriveAbsolute},
        {"z:\\", PathKind::DriveAbsolute},
        {"1:\\dir", PathKind::Other},
        {"C:dir", PathKind::Other},
        {"\\dir", PathKind::Other},
        {"\\\\", PathKind::Other},
        {"", PathKind::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, classifyPath(Path(c.first))) << c.first;
        // isAbsolute must agree with the classification: all kinds but Other are absolute.
        EXPECT_EQ(c.second != PathKind::Other, Path(c.first).isAbsolute()) << c.first;
    }
}

TEST(Path, TrimLastIfLeadingSeparator) {
    // The first character decides: a trailing backslash goes if the path also starts with one, and
    // stays in a relative path. Empty text has neither and must pass unharmed.
    Path leading("\\dir\\");
    leading.trimLastIfLeadingSeparator();
    EXPECT_EQ("\\dir", leading.str());
    Path relative("dir\\");
    relative.trimLastIfLeadingSeparator();
    EXPECT_EQ("dir\\", relative.str());
    Path empty;
    empty.trimLastIfLeadingSeparator();
    EXPECT_EQ("", empty.str());
}

}  // namespace
}  // namespace xarc::util
