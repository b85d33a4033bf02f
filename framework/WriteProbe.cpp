#include "framework/WriteProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string>

namespace xarc::zuv2 {

bool opensForWriting(const util::Path& path) {
    std::string native;
    try {
        native = path.native();
    } catch (const std::exception&) {
        return false;
    }
    if (native.empty()) {
        return false;
    }
    // O_NONBLOCK: a FIFO in the path must not make the probe wait.
    const int fd = ::open(native.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return regular;
}

}  // namespace xarc::zuv2
