/*
 * Runs the file system functions against real files, links and directories, and checks the exact
 * code and German text of the exceptions they throw. The fixture gives its tests a directory of
 * their own and afterwards restores the working directory, which belongs to the whole process.
 * Paths are held as backslash text and turned into slashes for the system, so the set-up calls use
 * native strings while the functions under test receive Path objects. Tests without the fixture
 * need no files of their own.
 */
#include "utility/FileSystem.h"

#include "utility/XarcException.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace xarc::util {
namespace {

using exception::XarcException;

// Runs call and returns the XarcException it throws.
XarcException thrownBy(const std::function<void()>& call) {
    // Exceptions of another type pass through to the test framework, which reports them as a
    // failure of the running test.
    try {
        call();
    } catch (const XarcException& error) {
        return error;
    }
    // ADD_FAILURE does not leave the function, so a placeholder is returned and the caller's own
    // comparisons still run.
    ADD_FAILURE() << "no XarcException";
    return XarcException(0, "");
}

std::string workingDirectory() {
    char buffer[4096];
    // getcwd yields null when the directory is gone or its name does not fit the buffer; the
    // result is then empty.
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

// A fresh directory under the temporary directory, removed with everything in it.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary directory ends with a separator, so the name is simply appended. mkdtemp
        // overwrites the six X in place and therefore needs the string's writable buffer.
        std::string pattern = getTempDirectory().native() + "xarc-fs-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        root_ = pattern;
    }
    void TearDown() override {
        // Leave root_ before deleting it, or later tests would start in a directory that no longer
        // exists. The error_code overload below keeps a failed removal from throwing.
        ASSERT_EQ(0, chdir(saved_.c_str()));
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The temporary directory as the library sees it: backslash text.
    Path root() const { return Path(root_); }
    void createFile(const std::string& nativePath) const { std::ofstream(nativePath) << "x"; }

    std::string root_;
    // Initialised when the fixture is constructed, thus before a test body can call chdir.
    std::string saved_ = workingDirectory();
};

TEST_F(FileSystemTest, FindsARealFileThroughItsBackslashText) {
    ASSERT_EQ(0, mkdir((root_ + "/sub").c_str(), 0700));
    createFile(root_ + "/sub/file.txt");

    const Path file = root() / "sub\\file.txt";
    // With no slash left in the text, the queries below can succeed only if the path is converted
    // for the system.
    ASSERT_EQ(std::string::npos, file.str().find('/'));
    EXPECT_EQ(FileType::RegularFile, getFileType(file));
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(FileType::Directory, getFileType(file.parentPath()));
    EXPECT_EQ(FileType::NotFound, getFileType(root() / "sub\\missing.txt"));
    EXPECT_FALSE(exists(root() / "sub\\missing.txt"));
    // A file in place of a directory is "not found", not an error.
    EXPECT_EQ(FileType::NotFound, getFileType(file / "below"));
    EXPECT_EQ(FileType::NotFound, getFileType(Path()));
}

TEST_F(FileSystemTest, RelativePathsResolveAgainstTheCurrentDirectory) {
    createFile(root_ + "/here.txt");
    ASSERT_EQ(0, chdir(root_.c_str()));
    EXPECT_EQ(FileType::RegularFile, getFileType(Path("here.txt")));
    EXPECT_EQ(Path(root_), getCurrentDirectory());
    EXPECT_EQ(Path(root_), Path(SpecialDirectory::Current));
    EXPECT_EQ(Path(root_), canonicalPath(Path()));
    // The dot is dropped and "b\.." cancels out. None of these directories exists, so the
    // resolution works on the text alone; the next line shows that a trailing separator survives.
    EXPECT_EQ(Path(root_ + "/a/c"), canonicalPath(Path("a\\.\\b\\..\\c")));
    EXPECT_EQ(Path(root_ + "/a/"), canonicalPath(Path("a\\")));
}

TEST_F(FileSystemTest, LongPathsAreQueriedInTheirLongForm) {
    // Each name stays below the platform's limit of one component; together they pass 261.
    const std::string first(200, 'a');
    const std::string second(100, 'b');
    ASSERT_EQ(0, mkdir((root_ + "/" + first).c_str(), 0700));
    createFile(root_ + "/" + first + "/" + second);
    const Path file = root() / first / second;
    ASSERT_GE(file.str().size(), 261u);
    EXPECT_EQ(FileType::RegularFile, getFileType(file));
}

TEST_F(FileSystemTest, OnlyTheLongFormMustBeUnicode) {
    // 260 characters are asked as they are; 261 pass through the UTF-16 form, which a byte
    // that is no UTF-8 cannot take.
    const std::string invalid = "\xFF";
    // Relative names keep the length under test exact, with no directory part added to it.
    ASSERT_EQ(0, chdir(root_.c_str()));
    // One byte plus 259 makes 260. A single name of that length exceeds the usual limit of 255,
    // and the resulting ENAMETOOLONG counts as not found.
    const Path direct(invalid + std::string(259, 'x'));
    ASSERT_EQ(260u, direct.str().size());
    EXPECT_EQ(FileType::NotFound, getFileType(direct));

    // One character more, 261, selects the long form, where the conversion fails with EILSEQ
    // before a file is looked up.
    const Path longForm(invalid + std::string(260, 'x'));
    const XarcException error = thrownBy([&] { getFileType(longForm); });
    EXPECT_EQ(610001001, error.getCode());
    EXPECT_EQ("Fehler bei der Pfadkonvertierung von " + longForm.str() + " nach UTF-16, Systemfehlercode " +
                  std::to_string(EILSEQ),
              error.getMessage());
}

TEST_F(FileSystemTest, OtherFailuresOfTheAttributeQueryThrow) {
    // A symbolic link to itself cannot be followed (ELOOP).
    ASSERT_EQ(0, symlink("loop", (root_ + "/loop").c_str()));
    const Path looping = root() / "loop";
    const XarcException error = thrownBy([&] { getFileType(looping); });
    EXPECT_EQ(610001053, error.getCode());
    EXPECT_EQ("Die Dateiattribute von " + looping.str() + " konnten nicht gelesen werden, Systemfehlercode " +
                  std::to_string(ELOOP),
              error.getMessage());
}

TEST_F(FileSystemTest, AVanishedCurrentDirectoryIsReported) {
    const std::string gone = root_ + "/gone";
    ASSERT_EQ(0, mkdir(gone.c_str(), 0700));
    ASSERT_EQ(0, chdir(gone.c_str()));
    // Linux lets a process remove its own working directory; asking for its name then fails with
    // ENOENT.
    ASSERT_EQ(0, rmdir(gone.c_str()));

    const std::string message =
        "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " + std::to_string(ENOENT);
    const XarcException current = thrownBy([] { getCurrentDirectory(); });
    EXPECT_EQ(610001014, current.getCode());
    EXPECT_EQ(message, current.getMessage());
    // The special directory and the empty path both resolve to the current directory and pass its
    // error text on unchanged.
    EXPECT_EQ(message, thrownBy([] { Path path(SpecialDirectory::Current); }).getMessage());
    EXPECT_EQ(message, thrownBy([] { canonicalPath(Path()); }).getMessage());

    // A relative name needs the current directory too, but its failure is reported as one of
    // canonicalisation, without a system code.
    const XarcException relative = thrownBy([] { canonicalPath(Path("x")); });
    EXPECT_EQ(610001053, relative.getCode());
    EXPECT_EQ("Der Dateipfad von \"x\" konnte nicht kanonisiert werden", relative.getMessage());
}

TEST(FileSystem, NativeRefusesATextWithANulByte) {
    // The explicit length of 7 carries the NUL and the "b" after it into the string; a plain
    // literal would end at the NUL. In the message the NUL appears as a backslash and a zero.
    const Path path(std::string("dir\\a\0b", 7));
    const XarcException error = thrownBy([&] { path.native(); });
    EXPECT_EQ(610001001, error.getCode());
    EXPECT_EQ("Der Dateipfad von \"dir\\a\\0b\" enthaelt ein Nullzeichen", error.getMessage());
    // Every platform call goes through it.
    EXPECT_EQ(610001001, thrownBy([&] { getFileType(path); }).getCode());
    EXPECT_EQ(610001001, thrownBy([&] { canonicalPath(path); }).getCode());
}

TEST(FileSystem, CanonicalPathTooLongThrows) {
    // 40001 characters exceed the limit for a full path; no such file has to exist.
    const Path path("\\" + std::string(40000, 'a'));
    const XarcException error = thrownBy([&] { canonicalPath(path); });
    EXPECT_EQ(610001053, error.getCode());
    EXPECT_EQ("Der Dateipfad von \"" + path.str() + "\" konnte nicht kanonisiert werden", error.getMessage());
}

TEST(FileSystem, WidePathCarriesTheLongPathPrefix) {
    // The path is made canonical first, so "x\.." disappears, and then gets the prefix. The root
    // backslash stays behind it, which gives two in a row before "tmp".
    const std::vector<char16_t> wide = toWidePath(Path("\\tmp\\x\\..\\\xC3\xA4.txt"));
    EXPECT_EQ(std::u16string(u"\\\\?\\\\tmp\\\u00E4.txt"), std::u16string(wide.data()));
    // The terminating NUL is part of the vector, so data() can be used as a C string.
    EXPECT_EQ(u'\0', wide.back());
    // A path that already begins with two backslashes keeps its form.
    const std::vector<char16_t> unc = toWidePath(Path("\\\\server\\share\\x"));
    EXPECT_EQ(std::u16string(u"\\\\server\\share\\x"), std::u16string(unc.data()));
}

TEST(FileSystem, MultibytePathFromUtf16) {
    EXPECT_EQ("", toMultibytePath(nullptr));
    // The last character lies outside the Basic Multilingual Plane: a surrogate pair in UTF-16,
    // four bytes in UTF-8.
    EXPECT_EQ("C:\\\xC3\xA4\xF0\x9D\x84\x9E", toMultibytePath(u"C:\\\u00E4\U0001D11E"));
    // 0xD800 opens a surrogate pair, but "b" cannot close it, so no UTF-8 form exists.
    const char16_t unpaired[] = {u'a', 0xD800, u'b', 0};
    const XarcException error = thrownBy([&] { toMultibytePath(unpaired); });
    EXPECT_EQ(610001014, error.getCode());
    EXPECT_EQ("Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind",
              error.getMessage());
}

TEST(FileSystem, TempDirectoryEndsWithASeparator) {
    const Path temp = getTempDirectory();
    ASSERT_FALSE(temp.str().empty());
    EXPECT_EQ('\\', temp.str().back());
    EXPECT_EQ(temp, Path(SpecialDirectory::Temp));
    EXPECT_EQ(FileType::Directory, getFileType(temp));
    // The value 7 yields an empty path instead of an exception.
    EXPECT_EQ("", Path(static_cast<SpecialDirectory>(7)).str());
}

TEST(FileSystem, ExecutableAndModulePaths) {
    const Path executable = getExecutablePath();
    // This is the name of the built test program; renaming the build target breaks the check.
    EXPECT_EQ("utility_tests", executable.filename().str());
    EXPECT_EQ(FileType::RegularFile, getFileType(executable));
    // The library is linked into this executable.
    EXPECT_EQ(executable, getModulePath());
    EXPECT_EQ(executable.parentPath(), getModuleDirectory());
    // The address of a C library function leads to that library's file, provided it is linked
    // dynamically.
    const Path libc = getModulePath(reinterpret_cast<const char*>(&std::getenv));
    EXPECT_NE(std::string::npos, libc.filename().str().find("libc"));
    EXPECT_EQ(FileType::RegularFile, getFileType(libc));
    // An address in no module.
    EXPECT_EQ(Path(), getModulePath(reinterpret_cast<const char*>(16)));
    EXPECT_EQ(Path(), getModuleDirectory(reinterpret_cast<const char*>(16)));
}

TEST(FileSystem, SystemErrorTextIsDecimal) {
    EXPECT_EQ("2", systemErrorText(2));
    // The largest 32-bit value must print unsigned, not as -1.
    EXPECT_EQ("4294967295", systemErrorText(4294967295UL));
}

}  // namespace
}  // namespace xarc::util
