/*
 * Builds a SAX2 reader that validates against grammars loaded beforehand and limits the nesting of
 * elements. The constructor sets the features, then attaches Guards as content handler and as
 * holder of the security manager. Guards counts open elements during the parse and reports one
 * that is too deep to the owner's error handler before throwing. Reader and Guards refer to each
 * other, which fixes the order in which they are created and destroyed.
 */
#include "utility/xml/ValidatingXmlReader.h"

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstddef>

#include "utility/xml/XmlLimits.h"

namespace xarc::util::xml {

// The security manager and the content handler that counts the depth.
class ValidatingXmlReader::Guards : public xercesc::DefaultHandler {
public:
    explicit Guards(const xercesc::SAX2XMLReader& reader) : reader_(reader) {}

    xercesc::SecurityManager securityManager;

    void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }
    // A parse that ended in an exception leaves depth_ above zero, so each document starts the
    // count afresh.
    void startDocument() override { depth_ = 0; }
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                      const xercesc::Attributes&) override {
        // depth_ counts the elements already open: with a limit of 3, the fourth nested element
        // would be refused.
        if (depth_ >= kMaxElementDepth) {
            const xercesc::SAXParseException error = depthExceededError(locator_);
            // Looked up at this moment, because the owner installs its handler after the
            // constructor has run.
            if (xercesc::ErrorHandler* handler = reader_.getErrorHandler(); handler != nullptr) {
                handler->fatalError(error);
            }
            // A fatal error ends the parse, also when the handler goes on.
            throw error;
        }
        ++depth_;
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { --depth_; }

private:
    const xercesc::SAX2XMLReader& reader_;
    const xercesc::Locator* locator_ = nullptr;
    std::size_t depth_ = 0;
};

ValidatingXmlReader::ValidatingXmlReader() {
    using xercesc::XMLUni;
    reader_.reset(xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    xercesc::SAX2XMLReader& r = *reader_;
    r.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    r.setFeature(XMLUni::fgSAX2CoreValidation, true);
    // Dynamic validation would check only documents that name a grammar; switched off, a document
    // without one is validated too.
    r.setFeature(XMLUni::fgXercesDynamic, false);
    r.setFeature(XMLUni::fgXercesSchema, true);
    r.setFeature(XMLUni::fgXercesSchemaFullChecking, true);
    r.setFeature(XMLUni::fgXercesIdentityConstraintChecking, true);
    r.setFeature(XMLUni::fgXercesHandleMultipleImports, true);
    // Makes parse use the grammars that earlier loadGrammar calls put into the cache.
    r.setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    // Only the grammar loaded beforehand counts.
    r.setFeature(XMLUni::fgXercesLoadSchema, false);
    r.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    r.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // Needs the finished reader, since Guards keeps a reference to it.
    guards_ = std::make_unique<Guards>(r);
    guards_->securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
    r.setProperty(XMLUni::fgXercesSecurityManager, &guards_->securityManager);
    r.setContentHandler(guards_.get());
}

ValidatingXmlReader::~ValidatingXmlReader() {
    // The reader goes first: it still points at the guards.
    reader_.reset();
}

}  // namespace xarc::util::xml
