#include "framework/PdfFileNames.h"

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "utility/Path.h"
#include "utility/StringUtil.h"

namespace xarc::zuv2::PrintUtils {

namespace {

// The ticket type of the request schema. Anything else ("..", separators,
// drive letters) could lead the file out of the pattern's directory.
bool isFileNameTicket(const std::string& ticket) {
    if (ticket.empty() || ticket.size() > 32) {
        return false;
    }
    for (char c : ticket) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

}  // namespace

void buildPdfDateiname(std::string& out, plugin2::iface::IHostObject*, const std::string& muster,
                       const std::string& nutzdatenticket, bool mehrereBloecke) {
    out.clear();
    if (muster.empty()) {
        return;
    }
    util::Path path(muster);
    if (mehrereBloecke) {
        if (!isFileNameTicket(nutzdatenticket)) {
            logHost(LogLevel::Warning, "Nutzdatenticket \"", escapeForLog(nutzdatenticket),
                    "\" ist als Teil eines PDF-Dateinamens nicht zulaessig");
            return;
        }
        if (util::contains(path.str(), "%t")) {
            path = util::replaceAll(path.str(), "%t", nutzdatenticket);
        } else {
            util::Path directory;
            util::Path stem;
            util::Path extension;
            path.split(directory, stem, extension);
            path = directory / util::Path(stem.str() + "_" + nutzdatenticket + extension.str());
        }
    }
    out = path.str();
}

}  // namespace xarc::zuv2::PrintUtils
