#pragma once

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/HostLog.h"
#include "framework/XPathMapping.h"
#include "framework/XPathMappingTree.h"
#include "framework/XPathPattern.h"
#include "framework/XmlNameTable.h"
#include "framework/ZUVNutzdatenListe.h"
#include "framework/ZuvMappedDaten.h"
#include "host/IProgressObject.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::zuv2 {

// The SAX2 handler of the request reader: checks the envelope, follows the
// current element in the mapping tree, fills one ZuvMappedDaten per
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
    // Sibling counts of one open element by name number; entries are reused
    // across elements so that walking a document does not allocate per tag.
    struct CounterLevel {
        std::vector<std::pair<std::uint32_t, std::uint64_t>> entries;
        std::size_t used = 0;
    };
    struct OpenElement {
        std::uint32_t name;
        std::uint64_t index;
        // Where the element stands in the mapping tree; kNone off the tree.
        XPathMappingTree::Node node;
        // Its name or index cannot be a step of a concrete XPath.
        bool invalid;
        // It has had a child element or an attribute outside the XSI namespace.
        bool hasChild;
    };
    enum class Check { Outside = 0, Matched = 1, Inside = 2 };

    [[noreturn]] void raiseError(int code, std::string message);
    void warn(const std::string& message);
    std::string locatorPrefix() const;
    // UTF-8 in value_, which every value reuses: the view holds until the
    // next call. Text the transcoder refuses ends the read.
    std::string_view transcodeValue(const XMLCh* text, std::size_t length);
    std::string_view transcodeValue(const XMLCh* text);
    std::string_view transcodeText();
    std::string transcode(const XMLCh* text);
    // The number of the name of attribute i of the current element; a name
    // that cannot be transcoded ends the read.
    std::uint32_t attributeName(const xercesc::Attributes& attributes, XMLSize_t i);
    const std::string& nameText(std::uint32_t number) const;
    Check elementCheck(std::uint32_t expected, HeaderSeen& record, int maximum);

    std::uint64_t nextIndex(std::uint32_t name);
    void pushElement(std::uint32_t name, std::uint64_t index);
    void popElement();
    // The concrete XPath of the open elements, and of the attribute when
    // one is given; built only for the lines and fields that name it.
    const std::string& pathText(std::uint32_t attribute);

    void readNutzdatenheaderAttributes(const xercesc::Attributes& attributes);
    void readNutzdatenheaderElementAttributes(const xercesc::Attributes& attributes);
    void readNutzdatenAttributes(const xercesc::Attributes& attributes);
    void endInsideNutzdatenblock(std::uint32_t name);
    // A value of the current element (attribute kNone) or of one of its
    // attributes; throws for a path outside the XPath syntax.
    void requireValidPath(std::uint32_t attribute);
    void storeText();
    void storeAttribute(std::uint32_t attribute, std::string_view value);
    void storeUnknown(const char* kind, std::uint32_t attribute, std::string_view value);

    ZUVNutzdatenListe* ziel_;
    std::shared_ptr<const XPathMapping> mapping_;
    std::size_t documentLength_;
    plugin2::iface::IProgressObject* progress_;
    xercesc::SAX2XMLReader* reader_;
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    const xercesc::Locator* locator_ = nullptr;
    int blockMaximum_;
    XmlNameTable names_;
    HostLog log_;

    // The fields and texts of all blocks of the request.
    std::shared_ptr<FeldArena> arena_ = std::make_shared<FeldArena>();
    std::unique_ptr<ZuvMappedDaten> block_;
    // The index list of each value's field is found here.
    std::vector<int> indexPuffer_;

    std::vector<OpenElement> open_;
    // One index per open element (0 for an invalid one), as the mapping
    // matches them.
    std::vector<XPathIndexSpec> indices_;
    std::vector<CounterLevel> counters_;
    // Open elements whose name or index a concrete XPath cannot hold.
    std::size_t invalidSteps_ = 0;
    std::string path_;
    // The first elementPathLength_ bytes of path_ are the open elements'
    // path while elementPathValid_.
    std::size_t elementPathLength_ = 0;
    bool elementPathValid_ = false;

    // Kept as Xerces hands it and transcoded once, when a value needs it.
    std::u16string text_;
    std::string value_;
    std::uint32_t startName_;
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
