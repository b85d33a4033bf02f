#pragma once

#include "utility/xml/XPath.h"
#include "utility/xml/XmlNameTable.h"
#include "utility/xml/XmlResultSet.h"

#include <xercesc/framework/XMLPScanToken.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class Locator;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

class HardenedXmlReader;

// Where an open element started: after its start tag, (unused), and the
// position of the token that holds the start tag (of the tag itself when it
// was looked for).
struct XmlOpenElement {
    std::uint64_t contentStart = 0;
    std::uint64_t contentEnd = ~std::uint64_t{0};
    std::uint64_t tagPosition = 0;
};

// The state of one document across read passes: a caller that keeps it can
// resume the same buffer where an earlier pass stopped.
class XmlReaderContext {
public:
    XmlReaderContext();
    ~XmlReaderContext();
    XmlReaderContext(const XmlReaderContext&) = delete;
    XmlReaderContext& operator=(const XmlReaderContext&) = delete;

    static std::unique_ptr<XmlReaderContext> create();

    std::shared_ptr<xercesc::XMLTranscoder> transcoder;
    std::unique_ptr<HardenedXmlReader> reader;  // made by the first pass
    // The reader's place in the document; handed over once, at its start.
    const xercesc::Locator* locator = nullptr;
    xercesc::XMLPScanToken scanToken;
    std::uint64_t position = 0;
    XmlSiblingCounter siblingCounts;
    std::vector<XmlOpenElement> openElements;
    XPath currentPath;
    XmlNameTable names;
    std::vector<std::uint32_t> currentNameIds;  // per step of currentPath
    std::string encodingName;
    bool moreToParse = true;
    std::uint64_t outputPosition = 0;
    // Per element level plus the document level; null for no declarations.
    std::vector<std::shared_ptr<const XmlNamespaceMap>> namespaceScopes;
};

}  // namespace xarc::util::xml
