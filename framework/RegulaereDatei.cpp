#include "framework/RegulaereDatei.h"

#include <sys/stat.h>

#include <exception>
#include <string>

#include "utility/FileSystem.h"

namespace xarc::zuv2 {

bool istRegulaereDatei(const util::Path& path) {
    try {
        // getFileType tells directories from the rest only.
        if (util::getFileType(path) != util::FileType::RegularFile) {
            return false;
        }
        struct stat status {};
        return ::stat(path.native().c_str(), &status) == 0 && S_ISREG(status.st_mode);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace xarc::zuv2
