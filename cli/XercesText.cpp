/*
 * Converts Xerces' UTF-16 text to UTF-8 strings, with null giving an empty string.
 */
#include "cli/XercesText.h"

#include <xercesc/util/TransService.hpp>

namespace xarc::check {

std::string utf8(const XMLCh* text, std::size_t length) {
    if (text == nullptr || length == 0) {
        return std::string();
    }
    // Counts differ: one XMLCh "ä" becomes two bytes, so the result takes its length from the
    // transcoder, whose buffer is freed on return.
    xercesc::TranscodeToStr bytes(text, length, "UTF-8");
    return std::string(reinterpret_cast<const char*>(bytes.str()), bytes.length());
}

std::string utf8(const XMLCh* text) {
    return text != nullptr ? utf8(text, xercesc::XMLString::stringLen(text)) : std::string();
}

}  // namespace xarc::check
