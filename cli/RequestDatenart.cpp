/*
 * Reads one element's text out of a request with a SAX pass, without building a document tree. The
 * handler keeps the path of open elements and collects text only while that path equals
 * DATENART_PFAD. A document that is not well-formed ends in an exception, while one nested too
 * deeply just ends the read with whatever was collected so far.
 */
#include "cli/RequestDatenart.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <stdexcept>
#include <vector>

#include "cli/XercesText.h"
#include "utility/StringUtil.h"
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XmlLimits.h"

namespace xarc::check {

namespace {

// Compared with local names, so the namespace prefix used in the request does not matter.
const std::vector<std::string> DATENART_PFAD = {"Sarvek", "TransferHeader", "DatenArt"};

// Ends the read at the depth limit: nothing below it concerns the Datenart,
// and refusing the document is for the checks that follow.
struct DepthLimitReached {};

class DatenartHandler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh* localname, const XMLCh*,
                      const xercesc::Attributes&) override {
        // Tested before the push, so pfad_ never grows beyond kMaxElementDepth entries.
        if (pfad_.size() >= util::xml::kMaxElementDepth) {
            throw DepthLimitReached();
        }
        pfad_.push_back(utf8(localname));
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        // Must run before the pop, while the path still names the closing element. From then on a
        // second element at the same path adds nothing.
        if (pfad_ == DATENART_PFAD) {
            found_ = true;
        }
        pfad_.pop_back();
    }
    // The parser may deliver one text in several pieces, hence the appending; text inside child
    // elements has a longer path and is left out.
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (!found_ && pfad_ == DATENART_PFAD) {
            text_ += utf8(chars, length);
        }
    }
    void fatalError(const xercesc::SAXParseException& e) override {
        throw std::runtime_error("Zeile " + std::to_string(e.getLineNumber()) + ", Spalte " +
                                 std::to_string(e.getColumnNumber()) + ": " + utf8(e.getMessage()));
    }

    std::string datenart() const { return util::trim(text_); }

private:
    std::vector<std::string> pfad_;
    std::string text_;
    bool found_ = false;
};

}  // namespace

std::string readRequestDatenart(const std::string& xml) {
    util::xml::HardenedXmlReader reader;
    DatenartHandler handler;
    reader.reader().setContentHandler(&handler);
    reader.reader().setErrorHandler(&handler);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "request");
    // The parser reads straight from xml, which outlives the parse, instead of from a copy.
    source.setCopyBufToStream(false);
    try {
        reader.reader().parse(source);
    } catch (const DepthLimitReached&) {
    }
    return handler.datenart();
}

}  // namespace xarc::check
