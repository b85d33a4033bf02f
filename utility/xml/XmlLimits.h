#pragma once

#include <xercesc/sax/SAXParseException.hpp>

#include <cstddef>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class Locator;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

// The entity expansions a reader allows: far above what a document with only
// the predefined entities needs, far below an entity bomb.
constexpr XMLSize_t kEntityExpansionLimit = 10000;

// The deepest element nesting that any reader of this project takes in; each
// SAX handler refuses the element beyond it before it records anything.
// Genuine documents are a few levels deep, and beyond this Xerces' own work
// grows with the square of the depth.
constexpr std::size_t kMaxElementDepth = 256;

// "Die XML-Daten sind tiefer als 256 Ebenen verschachtelt; sie werden nicht
// verarbeitet"
const std::string& depthExceededText();

// The refusal as a parse error at the locator's place; line and column 0
// without a locator.
xercesc::SAXParseException depthExceededError(const xercesc::Locator* locator);

}  // namespace xarc::util::xml
