#pragma once

#include <string>

#include "host/IHostObject.h"

namespace xarc::zuv2::PrintUtils {

// The PDF file name of one data block. With several blocks the ticket is
// worked into the pattern: in place of every "%t", or else as "_" + ticket
// behind the stem. An empty pattern, and with several blocks a ticket that
// is not 1 to 32 ASCII letters or digits, give the empty name. hostObjekt
// is not used.
void buildPdfDateiname(std::string& out, plugin2::iface::IHostObject* hostObjekt, const std::string& muster,
                       const std::string& nutzdatenticket, bool mehrereBloecke);

}  // namespace xarc::zuv2::PrintUtils
