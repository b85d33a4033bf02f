#pragma once

#include <cstdint>

#include "host/HostApi.h"
#include "host/IPrintDaten.h"
#include "host/IVorgang.h"

namespace xarc::plugin2::iface {

// The host's print component: turns the print data of one block into a PDF.
class XARC_HOST_API IPrinter {
public:
    virtual ~IPrinter() = default;
    // Prints one block; 0 for success. a and c are the print run's caller's
    // own values, handed on unchanged; reserviert is always 0.
    virtual int druckeBlock(IVorgang* vorgang, IPrintDaten* daten, std::int64_t a, std::int64_t c,
                            bool mehrereBloecke, int reserviert, bool option) = 0;
};

}  // namespace xarc::plugin2::iface
