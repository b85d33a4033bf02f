#pragma once

#include "utility/Path.h"

namespace xarc::zuv2 {

// True when path names an existing regular file that opens for reading and
// writing. The file is neither truncated nor followed through a symbolic
// link, and is closed again at once.
bool opensForWriting(const util::Path& path);

}  // namespace xarc::zuv2
