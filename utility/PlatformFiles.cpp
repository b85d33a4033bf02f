/*
 * Answers questions about directories, loaded modules and file entries through POSIX and loader
 * calls. Results are written on success only; a failure returns false, with the errno value in
 * error where the function has that parameter. fullPath() takes the base for relative paths from
 * currentDirectory(), and modulePath() falls back on executablePath() for the program itself. Both
 * functions that read a name of unknown length retry with a doubled buffer.
 */
#include "utility/Platform.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace xarc::util::platform {

namespace {

// Longest path that fullPath hands out, as the canonical form has always been limited.
constexpr size_t kMaxFullPath = 32767;
// Start size and limit of the executable-name buffer.
constexpr size_t kExecutableBufferStart = 260;
// The limit is tested after a read, not before growing. Doubling from 260 gives 4259840, which is
// still below it, so the last attempt uses 8519680 bytes.
constexpr size_t kExecutableBufferLimit = 0x500000;

// Treats the vector as a stack: ".." removes the component before it and has no effect at the
// root, so "/../a" ends as "/a". Empty pieces from repeated slashes vanish here.
void appendComponent(std::vector<std::string>& components, const std::string& component) {
    if (component.empty() || component == ".") {
        return;
    }
    if (component == "..") {
        if (!components.empty()) {
            components.pop_back();
        }
        return;
    }
    components.push_back(component);
}

}  // namespace

bool currentDirectory(std::string& out, int& error) {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE alone means that the buffer is too small; any other error, such as a removed
        // current directory, would not go away with a larger one.
        if (errno != ERANGE) {
            error = errno;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
    out = buffer.data();
    return true;
}

std::string tempDirectory() {
    const char* configured = std::getenv("TMPDIR");
    // An unset, empty or relative TMPDIR fails this test, so the text is never empty and back()
    // below is valid.
    std::string directory = (configured != nullptr && configured[0] == '/') ? configured : "/tmp";
    if (directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

bool fullPath(const std::string& path, std::string& out, int& error) {
    std::string absolute = path;
    // An empty path counts as relative and yields the current directory.
    if (path.empty() || path[0] != '/') {
        std::string current;
        if (!currentDirectory(current, error)) {
            return false;
        }
        absolute = current + "/" + path;
    }
    std::vector<std::string> components;
    size_t start = 0;
    // "/a/./b/../c/" leaves the components "a" and "c"; the piece behind the last slash is empty
    // and is dropped, so the trailing slash is restored further down.
    while (start <= absolute.size()) {
        size_t end = absolute.find('/', start);
        if (end == std::string::npos) {
            end = absolute.size();
        }
        appendComponent(components, absolute.substr(start, end - start));
        start = end + 1;
    }
    // A leading pair of slashes may name a network or device root; it is kept as it is.
    const bool doubleSlashRoot =
        absolute.size() > 2 && absolute.compare(0, 2, "//") == 0 && absolute[2] != '/';
    std::string result = doubleSlashRoot ? "/" : "";
    for (const auto& component : components) {
        result += "/" + component;
    }
    // Without components the result is empty for a plain root, or "/" for a double-slash root; the
    // added slash makes these "/" and "//". Otherwise it keeps the trailing slash of the input.
    if (result.empty() || result == "/" || (!path.empty() && path.back() == '/')) {
        result += "/";
    }
    // The length is checked after collapsing, so a longer input passes if its collapsed form fits.
    if (result.size() > kMaxFullPath) {
        error = ENAMETOOLONG;
        return false;
    }
    out = result;
    return true;
}

bool executablePath(std::string& out, int& error) {
    std::vector<char> buffer(kExecutableBufferStart);
    ssize_t length = 0;
    for (;;) {
        length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        // A full buffer may hold a cut name: grow and ask again, up to the limit.
        if (static_cast<size_t>(length) < buffer.size()) {
            break;
        }
        if (buffer.size() >= kExecutableBufferLimit) {
            error = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
    // readlink() writes no terminating zero, so the length it returned must set the end.
    out.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

bool modulePath(const void* address, std::string& out) {
    Dl_info info{};
    link_map* module = nullptr;
    // RTLD_DL_LINKMAP makes dladdr1() store the loader's entry for the object in module, whose
    // name is read below.
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
        module == nullptr) {
        return false;
    }
    // The loader names the executable itself by an empty text.
    if (module->l_name == nullptr || module->l_name[0] == '\0') {
        int error = 0;
        return executablePath(out, error);
    }
    out = module->l_name;
    return true;
}

bool fileStatus(const std::string& path, bool& isDirectory, int& error) {
    struct stat status {};
    // stat() follows symbolic links: a link to a directory counts as a directory, and a dangling
    // link fails with ENOENT.
    if (stat(path.c_str(), &status) != 0) {
        error = errno;
        return false;
    }
    isDirectory = S_ISDIR(status.st_mode);
    return true;
}

bool isNotFoundError(int error) {
    // Other errors, such as EACCES, do not prove absence: the entry may exist but be out of reach.
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL;
}

}  // namespace xarc::util::platform
