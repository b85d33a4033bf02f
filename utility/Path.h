#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace xarc::util {

enum class SpecialDirectory { Temp = 0, Current = 1 };

// A file path held as Windows-style text: every "/" becomes "\\" on entry, comparison is
// byte-wise, and "." or ".." are not resolved. native() is the one form handed to the platform.
class Path {
public:
    Path() = default;
    Path(const std::string& text);
    Path(const char* text);
    // The temporary or the current directory; throws XarcException 610001014 when unavailable.
    explicit Path(SpecialDirectory directory);

    Path& operator=(const std::string& text);
    Path& operator=(const char* text);
    void assign(const std::string& text);
    void normalizeSeparators();

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    // The text with "/" separators for the platform's calls; throws XarcException 610001001
    // for a text with a NUL byte, which the platform would silently cut.
    std::string native() const;

    // Byte-wise; a text operand is taken as it is (a text with "/" never equals a path).
    bool operator==(const Path& other) const { return text_ == other.text_; }
    bool operator==(const std::string& other) const { return text_ == other; }
    bool operator==(const char* other) const;
    bool operator!=(const Path& other) const { return !(*this == other); }
    bool operator!=(const std::string& other) const { return !(*this == other); }
    bool operator!=(const char* other) const { return !(*this == other); }

    // Appends without separator.
    Path& operator+=(const Path& other);
    Path& operator+=(char character);
    Path operator+(const Path& other) const;
    Path operator+(char character) const;
    // Appends with one "\\" between, unless either side is empty or already has it.
    Path& operator/=(const Path& other);
    Path operator/(const Path& other) const;

    void split(Path& directory, Path& stem, Path& extension) const;
    Path stem() const;
    Path extension() const;
    Path filename() const;
    Path parentPath() const;
    // Drops the last component; the parent of a root is the root.
    void removeFileName();
    // Replaces or adds the extension ("." added in front when missing); empty removes it.
    void replaceExtension(const std::string& newExtension);
    // Position of the separator that ends the root; npos for a relative path.
    size_t rootSeparatorPosition() const;
    bool isAbsolute() const;
    // Drops the last character of a text that begins with "\\".
    void trimLastIfLeadingSeparator();

private:
    std::string text_;
};

bool operator==(const std::string& text, const Path& path);
bool operator==(const char* text, const Path& path);
bool operator!=(const std::string& text, const Path& path);
bool operator!=(const char* text, const Path& path);
std::ostream& operator<<(std::ostream& out, const Path& path);

enum class PathKind {
    Device = 0,         // "\\\\?" or "\\\\." ...
    Unc = 1,            // "\\\\server\\share" ...
    DriveAbsolute = 2,  // "C:\\" ...
    Other = 3,
};

PathKind classifyPath(const Path& path);

}  // namespace xarc::util
