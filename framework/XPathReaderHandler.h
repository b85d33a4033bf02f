#pragma once

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/XPathMapping.h"
#include "framework/XPathPattern.h"
#include "framework/ZUVNutzdatenListe.h"
#include "framework/ZuvMappedDaten.h"
#include "host/IProgressObject.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::zuv2 {

// The SAX2 handler of the request reader: checks the envelope, keeps the
// concrete XPath of the current element, fills one ZuvMappedDaten per
// Nutzdatenblock and notes the byte offsets of the data blocks. Every fatal
// finding leaves as ReaderException.
class XPathReaderHandler : public xercesc::DefaultHandler {
public:
    XPathReaderHandler(ZUVNutzdatenListe* ziel, std::shared_ptr<const XPathMapping> mapping,
                       xercesc::SAX2XMLReader* reader, bool sammeldatenErlaubt, std::size_t documentLength,
                       plugin2::iface::IProgressObject* progress);
    ~XPathReaderHandler() override;

    XPathReaderHandler(const XPathReaderHandler&) = delete;
    XPathReaderHandler& operator=(const XPathReaderHandler&) = delete;

    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    int getCode() const { return code_; }
    std::uint64_t getExcerptStart() const { return excerptStart_; }
    std::uint64_t getExcerptEnd() const { return excerptEnd_; }

private:
    struct HeaderSeen {
        bool inside = false;
        int count = 0;
    };
    // Sibling counts of one open element; entries are reused across
    // elements so that walking a document does not allocate per tag.
    struct CounterLevel {
        std::vector<std::pair<std::string, std::uint64_t>> entries;
        std::size_t used = 0;
    };
    enum class Check { Outside = 0, Matched = 1, Inside = 2 };

    [[noreturn]] void raiseError(int code, std::string message);
    void warn(const std::string& message);
    std::string locatorPrefix() const;
    void transcodeInto(std::string& out, const XMLCh* text, std::size_t length);
    std::string transcode(const XMLCh* text);
    Check elementCheck(const std::string& expected, HeaderSeen& record, int maximum);

    std::uint64_t nextIndex(const std::string& name);
    void pushElement(const std::string& name, std::uint64_t index);
    void popElement();

    void readNutzdatenheaderAttributes(const xercesc::Attributes& attributes);
    void readNutzdatenheaderElementAttributes(const xercesc::Attributes& attributes);
    void readNutzdatenAttributes(const xercesc::Attributes& attributes);
    void endInsideNutzdatenblock(std::string_view name, const std::string& value);
    // Stores the value of the current path; lastStepValid false when the
    // attribute step's name is outside the path syntax.
    void storeValue(const std::string& value, bool isAttribute, bool lastStepValid);
    void storeUnknown(const char* kind, const std::string& xpath, const std::string& value);

    ZUVNutzdatenListe* ziel_;
    std::shared_ptr<const XPathMapping> mapping_;
    std::size_t documentLength_;
    plugin2::iface::IProgressObject* progress_;
    xercesc::SAX2XMLReader* reader_;
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    const xercesc::Locator* locator_ = nullptr;
    int blockMaximum_;

    std::unique_ptr<ZuvMappedDaten> block_;

    // The concrete XPath of the current element, kept as text (one
    // "/name[index]" per open element) and split into the text without
    // indices and the indices, so that storing a value parses nothing.
    std::string path_;
    XPathPattern splitPath_;
    struct StepLengths {
        std::size_t path;
        std::size_t splitPath;
    };
    std::vector<StepLengths> pathLengths_;
    // Open steps whose name or index a concrete XPath cannot hold; while
    // there is one, values go the way of the text, which rejects it.
    std::size_t invalidSteps_ = 0;
    std::vector<char> stepInvalid_;
    std::vector<CounterLevel> counters_;
    std::size_t depth_ = 0;
    // Per open element: it has had a child element or an attribute outside
    // the XSI namespace.
    std::vector<char> hasChild_;

    std::string text_;
    std::string attributeName_;
    std::string attributeValue_;
    std::string startName_;
    bool previousStartWasNutzdaten_ = false;

    int code_ = 0;
    HeaderSeen nutzdatenblock_;
    HeaderSeen nutzdatenHeader_;
    HeaderSeen hersteller_;
    HeaderSeen nutzdaten_;
    std::uint64_t endsInNutzdaten_ = 0;

    std::uint64_t excerptStart_ = 0;
    std::uint64_t excerptEnd_ = 0;
    std::uint64_t startOffset_ = 0;
    std::uint64_t previousStartOffset_ = 0;
    std::uint64_t endOffset_ = 0;
    std::uint64_t previousEndOffset_ = 0;
};

}  // namespace xarc::zuv2
