#include "utility/FileSystem.h"

#include "utility/Platform.h"
#include "utility/XarcException.h"

#include <cerrno>

namespace xarc::util {

namespace {

constexpr int kConversionFailed = 610001001;
constexpr int kDirectoryUnavailable = 610001014;
constexpr int kFileSystemQueryFailed = 610001053;

// From this length on, a path is queried in its long form.
constexpr size_t kLongPathLength = 261;

const char16_t kLongPathPrefix[] = u"\\\\?\\";

using exception::XarcException;

}  // namespace

Path canonicalPath(const Path& path) {
    if (path.str().empty()) {
        return getCurrentDirectory();
    }
    std::string absolute;
    int error = 0;
    if (!platform::fullPath(path.native(), absolute, error)) {
        throw XarcException(kFileSystemQueryFailed,
                            "Der Dateipfad von \"" + path.str() + "\" konnte nicht kanonisiert werden");
    }
    return Path(absolute);
}

std::vector<char16_t> toWidePath(const Path& path) {
    const Path canonical = canonicalPath(path);
    std::u16string wide;
    if (!platform::utf8ToUtf16(canonical.str(), wide)) {
        throw XarcException(kConversionFailed, "Fehler bei der Pfadkonvertierung von " + path.str() +
                                                   " nach UTF-16, Systemfehlercode " +
                                                   systemErrorText(EILSEQ));
    }
    if (canonical.str().compare(0, 2, "\\\\") != 0) {
        wide.insert(0, kLongPathPrefix);
    }
    std::vector<char16_t> result(wide.begin(), wide.end());
    result.push_back(u'\0');
    return result;
}

std::string toMultibytePath(const char16_t* text) {
    if (text == nullptr) {
        return std::string();
    }
    std::string out;
    if (!platform::utf16ToUtf8(text, out)) {
        throw XarcException(
            kDirectoryUnavailable,
            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return out;
}

Path getCurrentDirectory() {
    std::string directory;
    int error = 0;
    if (!platform::currentDirectory(directory, error)) {
        throw XarcException(kDirectoryUnavailable,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " +
                                systemErrorText(static_cast<unsigned long>(error)));
    }
    return Path(directory);
}

Path getTempDirectory() {
    return Path(platform::tempDirectory());
}

Path getExecutablePath() {
    std::string file;
    int error = 0;
    return platform::executablePath(file, error) ? Path(file) : Path();
}

Path getModulePath(const char* address) {
    const void* inside = address != nullptr ? static_cast<const void*>(address)
                                            : reinterpret_cast<const void*>(&getModulePath);
    std::string file;
    return platform::modulePath(inside, file) ? Path(file) : Path();
}

Path getModuleDirectory(const char* address) {
    Path directory = getModulePath(address);
    directory.removeFileName();
    return directory;
}

FileType getFileType(const Path& path) {
    std::string query;
    if (path.str().size() >= kLongPathLength) {
        // The long form must be representable even though the platform is asked in UTF-8.
        toWidePath(path);
        query = canonicalPath(path).native();
    } else {
        query = path.native();
    }
    bool isDirectory = false;
    int error = 0;
    if (!platform::fileStatus(query, isDirectory, error)) {
        if (platform::isNotFoundError(error)) {
            return FileType::NotFound;
        }
        throw XarcException(kFileSystemQueryFailed, "Die Dateiattribute von " + path.str() +
                                                        " konnten nicht gelesen werden, Systemfehlercode " +
                                                        systemErrorText(static_cast<unsigned long>(error)));
    }
    return isDirectory ? FileType::Directory : FileType::RegularFile;
}

bool exists(const Path& path) {
    return getFileType(path) != FileType::NotFound;
}

std::string systemErrorText(unsigned long error) {
    return std::to_string(error);
}

}  // namespace xarc::util
