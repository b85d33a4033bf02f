/*
 * Keeps a path as one string with backslash separators and does its work on that text, apart from
 * the lookups of the temporary and current directory. Text that enters through a constructor, an
 * assignment or an appended character has each "/" converted first, so the other methods look for
 * the backslash alone. split() is the base of stem(), extension() and filename(), while
 * removeFileName() and parentPath() rely on rootSeparatorPosition(). native() is the way back to
 * "/" for platform calls.
 */
#include "utility/Path.h"

#include "utility/FileSystem.h"
#include "utility/StringUtil.h"
#include "utility/XarcException.h"

#include <algorithm>

namespace xarc::util {

namespace {

constexpr char kSeparator = '\\';
constexpr size_t npos = std::string::npos;

// Runs of separators are kept: "a//b" becomes "a\\b" with both backslashes.
std::string withBackslashes(std::string text) {
    std::replace(text.begin(), text.end(), '/', kSeparator);
    return text;
}

bool endsWithSeparator(const std::string& text) {
    return !text.empty() && text.back() == kSeparator;
}

// Where the file name begins: behind the last ":" or "\\".
size_t fileNameStart(const std::string& text) {
    // Counting ":" as a separator lets a drive-relative path work: "C:a.txt" has its last match at
    // 1, so the name starts at 2.
    const size_t separator = text.find_last_of(":\\");
    return separator == npos ? 0 : separator + 1;
}

// Position of the dot that starts the extension; npos when the file name has none.
size_t extensionDot(const std::string& text) {
    const size_t start = fileNameStart(text);
    const std::string name = text.substr(start);
    // Without this test the last dot of "." or ".." would be taken for the start of an extension.
    if (name == "." || name == "..") {
        return npos;
    }
    const size_t dot = text.rfind('.');
    // A dot in a directory name does not count: in "a.b\c" the dot is at 1 but the name starts at
    // 4. A leading dot does count, so ".profile" is all extension with an empty stem.
    return (dot == npos || dot < start) ? npos : dot;
}

// The text for a message: a NUL byte would end the message early.
std::string printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

Path::Path(const std::string& text) : text_(withBackslashes(text)) {}

// Null becomes the empty path; building a std::string from a null pointer would be undefined.
Path::Path(const char* text) : text_(text == nullptr ? std::string() : withBackslashes(text)) {}

Path::Path(SpecialDirectory directory) {
    // There is no default branch: a value outside the enumeration leaves the path empty.
    switch (directory) {
        case SpecialDirectory::Temp:
            *this = getTempDirectory();
            break;
        case SpecialDirectory::Current:
            *this = getCurrentDirectory();
            break;
    }
}

Path& Path::operator=(const std::string& text) {
    assign(text);
    return *this;
}

Path& Path::operator=(const char* text) {
    text_ = text == nullptr ? std::string() : withBackslashes(text);
    return *this;
}

void Path::assign(const std::string& text) {
    text_ = withBackslashes(text);
}

void Path::normalizeSeparators() {
    text_ = withBackslashes(text_);
}

std::string Path::native() const {
    if (text_.find('\0') != npos) {
        throw exception::XarcException(
            610001001, "Der Dateipfad von \"" + printable(text_) + "\" enthaelt ein Nullzeichen");
    }
    std::string platform = text_;
    std::replace(platform.begin(), platform.end(), kSeparator, '/');
    return platform;
}

bool Path::operator==(const char* other) const {
    // Null compares like the empty text, in line with the constructor and the assignment from
    // const char*.
    return text_ == (other == nullptr ? "" : other);
}

Path& Path::operator+=(const Path& other) {
    text_ += other.text_;
    return *this;
}

Path& Path::operator+=(char character) {
    text_ += character == '/' ? kSeparator : character;
    return *this;
}

Path Path::operator+(const Path& other) const {
    Path result(*this);
    result += other;
    return result;
}

Path Path::operator+(char character) const {
    Path result(*this);
    result += character;
    return result;
}

Path& Path::operator/=(const Path& other) {
    if (&other == this) {
        // The separator would otherwise land in the appended text as well.
        return *this /= Path(other);
    }
    // Separators are only added, never removed: "a" / "b" gives "a\b", but "a\" / "\b" keeps both
    // backslashes. An empty side adds none, so appending to an empty path does not make it rooted.
    const bool needsSeparator = !text_.empty() && !other.text_.empty() && !endsWithSeparator(text_) &&
                                other.text_.front() != kSeparator;
    if (needsSeparator) {
        text_ += kSeparator;
    }
    text_ += other.text_;
    return *this;
}

Path Path::operator/(const Path& other) const {
    Path result(*this);
    result /= other;
    return result;
}

// The parts of "C:\dir\file.tar.gz" are "C:\dir", "file.tar" and ".gz": the extension keeps its
// dot and begins at the last one. All three outputs are overwritten, with empty paths where a part
// is missing.
void Path::split(Path& directory, Path& stem, Path& extension) const {
    // Read from a copy: this path may be one of the outputs.
    const std::string text = text_;
    directory = Path();
    stem = Path();
    extension = Path();
    if (text.empty()) {
        return;
    }
    // The drive ends at its ":", or at the root separator right behind it.
    size_t driveEnd = text.find(':');
    if (driveEnd == npos) {
        driveEnd = 0;
    } else if (driveEnd + 1 < text.size() && text[driveEnd + 1] == kSeparator) {
        ++driveEnd;
    }
    const size_t start = fileNameStart(text);
    const size_t dot = extensionDot(text);
    if (dot == npos) {
        stem.text_ = text.substr(start);
    } else {
        extension.text_ = text.substr(dot);
        stem.text_ = text.substr(start, dot - start);
    }
    // For "C:\file", driveEnd is 2 and start is 3, so the directory is "C:\"; for "C:\dir\file",
    // start is 7 and the directory is cut to 6 characters, "C:\dir". "\file" has driveEnd 0 and
    // start 1 and keeps its "\".
    if (start != 0) {
        // A root or a drive keeps its separator; any other directory loses it.
        directory.text_ = text.substr(0, driveEnd >= start - 1 ? start : start - 1);
    }
    // A trailing separator names the directory itself: "a\b\" gives directory "a\b" and stem ".".
    // For "C:\" the directory still ends with its separator, so the stem stays empty.
    if (endsWithSeparator(text) && !endsWithSeparator(directory.text_)) {
        stem.text_ = ".";
    }
}

Path Path::stem() const {
    Path dir, name, ext;
    split(dir, name, ext);
    return name;
}

Path Path::extension() const {
    Path dir, name, ext;
    split(dir, name, ext);
    return ext;
}

Path Path::filename() const {
    Path dir, name, ext;
    split(dir, name, ext);
    // The extension carries its own dot, so joining without a separator restores the name.
    return name + ext;
}

Path Path::parentPath() const {
    Path parent(*this);
    parent.removeFileName();
    return parent;
}

void Path::removeFileName() {
    // The added "." serves as a last component to drop, so "a\b\" becomes "a\b\." and then "a\b".
    // Without it the root "C:\" would have nothing behind its separator to remove.
    if (endsWithSeparator(text_)) {
        text_ += '.';
    }
    const size_t separator = text_.find_last_of(":\\");
    if (separator == npos) {
        text_.clear();
        return;
    }
    // A separator behind the root goes together with the name: "C:\a\b" has root 2 and separator 4
    // and becomes "C:\a". If the last separator is the root's own, it has to stay: "C:\a" becomes
    // "C:\".
    const size_t root = rootSeparatorPosition();
    if (root == npos || root < separator) {
        text_.erase(separator);
    } else {
        text_.erase(root + 1);
    }
}

void Path::replaceExtension(const std::string& newExtension) {
    std::string extension = newExtension;
    if (!extension.empty() && extension.front() != '.') {
        extension.insert(extension.begin(), '.');
    }
    // Only the last extension is replaced: "a.tar.gz" with "zip" becomes "a.tar.zip".
    const size_t dot = extensionDot(text_);
    if (dot != npos) {
        text_.erase(dot);
    }
    // Going through Path converts any "/" in the new extension, which keeps the text free of "/".
    text_ += Path(extension).text_;
}

size_t Path::rootSeparatorPosition() const {
    const std::string& t = text_;
    // A device path fits the same search: in "\\?\C:\x" the first find stops at 3 and the second
    // at 6, the separator behind the drive.
    if (t.size() > 4 && t[0] == kSeparator && t[1] == kSeparator) {
        // \\server\share: the root ends behind the share name.
        const size_t serverEnd = t.find(kSeparator, 3);
        if (serverEnd == npos) {
            return npos;
        }
        const size_t shareEnd = t.find(kSeparator, serverEnd + 1);
        // With nothing behind the share, the last index stands in for the separator:
        // "\\server\share" gives 13, so erasing from root + 1 in removeFileName() leaves the text
        // whole.
        return shareEnd == npos ? t.size() - 1 : shareEnd;
    }
    if (t.size() > 2 && t[1] == ':' && t[2] == kSeparator) {
        return 2;
    }
    if (!t.empty() && t[0] == kSeparator) {
        return 0;
    }
    return npos;
}

bool Path::isAbsolute() const {
    // A single leading separator is not enough: "\dir" has a root at 0 for
    // rootSeparatorPosition(), yet it is classified as Other and so is not absolute.
    return classifyPath(*this) != PathKind::Other;
}

void Path::trimLastIfLeadingSeparator() {
    if (!text_.empty() && text_.front() == kSeparator) {
        text_.pop_back();
    }
}

bool operator==(const std::string& text, const Path& path) {
    return path == text;
}

bool operator==(const char* text, const Path& path) {
    return path == text;
}

bool operator!=(const std::string& text, const Path& path) {
    return path != text;
}

bool operator!=(const char* text, const Path& path) {
    return path != text;
}

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << path.str();
}

PathKind classifyPath(const Path& path) {
    const std::string& t = path.str();
    // The tests below read t[2]; the shortest form they accept, "C:\", has exactly three
    // characters.
    if (t.size() < 3) {
        return PathKind::Other;
    }
    if (t[0] == kSeparator && t[1] == kSeparator) {
        return (t[2] == '?' || t[2] == '.') ? PathKind::Device : PathKind::Unc;
    }
    if (isAsciiLetter(static_cast<unsigned char>(t[0])) && t[1] == ':' && t[2] == kSeparator) {
        return PathKind::DriveAbsolute;
    }
    return PathKind::Other;
}

}  // namespace xarc::util
