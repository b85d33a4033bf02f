#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>

#include "utility/Path.h"
#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

// One path of the local file system; every call goes through the path's
// native form, and a path that has none fails.
class FileSystemObject : public xarc::plugin2::iface::IFileSystemObject {
public:
    FileSystemObject() {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        ++hostState().fileSystemAlive;
    }
    ~FileSystemObject() override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        --hostState().fileSystemAlive;
    }

    std::string getPath() const override { return path_.str(); }
    void setPath(const std::string& path) override { path_ = path; }

    bool create() override {
        std::string native;
        if (!toNative(native)) {
            return false;
        }
        int fd = ::open(native.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
        return true;
    }

    bool remove(int) override {
        std::string native;
        return toNative(native) && ::unlink(native.c_str()) == 0;
    }

    bool readFile(std::string& text) override {
        std::string native;
        if (!toNative(native)) {
            return false;
        }
        // A FIFO or device in the path must neither block nor be read.
        int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            return false;
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return false;
        }
        std::string content;
        char buffer[65536];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        if (n < 0) {
            return false;
        }
        text = std::move(content);
        return true;
    }

    bool access(int mode) override {
        std::string native;
        if (!toNative(native)) {
            return false;
        }
        int how = F_OK;
        if (mode & 2) {
            how |= W_OK;
        }
        if (mode & 4) {
            how |= R_OK;
        }
        return ::access(native.c_str(), how) == 0;
    }

private:
    bool toNative(std::string& native) const {
        try {
            native = path_.native();
            return !native.empty();
        } catch (const std::exception&) {
            return false;
        }
    }

    xarc::util::Path path_;
};

}  // namespace

xarc::plugin2::iface::IFileSystemObject* newFileSystemObject() {
    return new FileSystemObject();
}

}  // namespace xarcapi
