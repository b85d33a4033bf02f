#include "rules/formats/FormatMuster.h"

#include <stdexcept>

#include "rules/base/RegexMatch.h"
#include "rules/base/ValidationLogger.h"
#include "rules/formats/FormatCheckContext.h"

namespace sarvekrules_42_0 {

FormatMuster::FormatMuster(const std::string& muster) : muster_(muster) {
    try {
        regex_.emplace(muster_, 0);
    } catch (const std::runtime_error& e) {
        fehler_ = e.what();
    }
}

bool FormatMuster::passt(const std::string& wert, ILogger* logger) const {
    if (!regex_) {
        throw std::runtime_error(fehler_);
    }
    RegexMatch treffer(*regex_, wert, logger);
    return treffer.matchesWhole();
}

bool FormatMuster::passt(const std::string& wert, const FormatCheckContext& kontext) const {
    const ValidationLogger* logger = kontext.getLogger();
    return passt(wert, logger != nullptr ? logger->getLogger() : nullptr);
}

}  // namespace sarvekrules_42_0
