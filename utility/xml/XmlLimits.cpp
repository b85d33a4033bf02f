/*
 * Builds the refusal for documents nested too deeply, as a text and as a SAX exception, so that it
 * travels the same way as the parser's own errors.
 */
#include "utility/xml/XmlLimits.h"

#include <xercesc/sax/Locator.hpp>

namespace xarc::util::xml {

const std::string& depthExceededText() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string text = "Die XML-Daten sind tiefer als " + std::to_string(kMaxElementDepth) +
                                    " Ebenen verschachtelt; sie werden nicht verarbeitet";
    return text;
}

xercesc::SAXParseException depthExceededError(const xercesc::Locator* locator) {
    // The text is ASCII: widening is its transcoding.
    const std::string& text = depthExceededText();
    const std::basic_string<XMLCh> message(text.begin(), text.end());
    if (locator != nullptr) {
        return xercesc::SAXParseException(message.c_str(), *locator);
    }
    return xercesc::SAXParseException(message.c_str(), nullptr, nullptr, 0, 0);
}

}  // namespace xarc::util::xml
