#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/IMetaModellQuelle.h"
#include "framework/PdfFileNames.h"
#include "host/IHostObject.h"
#include "host/IPrinter.h"
#include "host/IVorgang.h"

namespace xarc::zuv2::PrintUtils {

// Prints the request's blocks through the print component, one PDF per
// block, and stops at the first block that fails. a and c go to the print
// component unchanged, b becomes each block's print-data value (getKontext).
// With nurErsterBlock only the first block is printed. Returns 0, the print
// component's code, or 610001001 (no request, control data, print component
// or block list, a block without PDF name, an exception).
int printNutzdaten(plugin2::iface::IHostObject* hostObjekt, plugin2::iface::IVorgang* vorgang,
                   plugin2::iface::IPrinter* drucker, std::int64_t a, std::int64_t b, std::int64_t c,
                   const IMetaModellQuelle* metaQuelle, bool nurErsterBlock, bool option);

// The print template into out: the host setting's XML text, or the file it
// names, else the built-in template (zlib-compressed, vorlageLaenge bytes,
// entpackteLaenge when inflated). False only when inflating fails; out is
// then empty.
bool getPageDescription(plugin2::iface::IHostObject* hostObjekt, const char* vorlage,
                        std::size_t vorlageLaenge, std::size_t entpackteLaenge, std::string& out);

inline std::string joinMitStern(const std::string& a, const std::string& b) {
    return a + "*" + b;
}

}  // namespace xarc::zuv2::PrintUtils
