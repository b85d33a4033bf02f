#pragma once

#include "utility/Path.h"

namespace xarc::zuv2 {

// True when the path names an existing regular file: not a directory, FIFO
// or device, which a read could block on. A path the platform cannot ask
// about is none.
bool istRegulaereDatei(const util::Path& path);

}  // namespace xarc::zuv2
