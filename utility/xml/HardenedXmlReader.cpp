/*
 * Builds a SAX2 reader that refuses documents with external identifiers, entity requests or DTD
 * declarations. The constructor creates the reader, switches its features and registers one Guards
 * object as lexical, declaration and entity handler. During a parse the reader calls back into
 * Guards, whose exception leaves through the parse call to the owner. The reader keeps plain
 * pointers to Guards, so Guards has to live longer than the reader.
 */
#include "utility/xml/HardenedXmlReader.h"

#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax2/DeclHandler.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "utility/xml/XmlLimits.h"

namespace xarc::util::xml {

namespace {

const char* const kDoctypeRefused =
    "Die XML-Daten enthalten eine Dokumenttyp-Deklaration mit externem Bezeichner oder "
    "mit Deklarationen; sie werden nicht verarbeitet";
const char* const kEntityRefused =
    "Die XML-Daten verweisen auf eine externe Entitaet; sie werden nicht verarbeitet";

bool isEmpty(const XMLCh* text) {
    return text == nullptr || text[0] == 0;
}

}  // namespace

XmlInputRefusedException::XmlInputRefusedException(const std::string& message)
    : std::runtime_error(message) {}

// Turns every way a document could define or fetch entities into a refusal.
class HardenedXmlReader::Guards : public xercesc::LexicalHandler,
                                  public xercesc::DeclHandler,
                                  public xercesc::EntityResolver {
public:
    xercesc::SecurityManager securityManager;

    // Called when a DOCTYPE begins. One that merely names the root element passes here; a PUBLIC
    // or SYSTEM identifier is refused before anything is fetched.
    void startDTD(const XMLCh* const, const XMLCh* const publicId, const XMLCh* const systemId) override {
        if (!isEmpty(publicId) || !isEmpty(systemId)) {
            throw XmlInputRefusedException(kDoctypeRefused);
        }
    }
    // The interface demands these overrides; none of the events brings in a definition, so they do
    // nothing.
    void endDTD() override {}
    void startEntity(const XMLCh* const) override {}
    void endEntity(const XMLCh* const) override {}
    void startCDATA() override {}
    void endCDATA() override {}
    void comment(const XMLCh* const, const XMLSize_t) override {}

    // Any declaration means an internal subset with content that matters.
    void elementDecl(const XMLCh* const, const XMLCh* const) override { refuseDoctype(); }
    void attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const,
                       const XMLCh* const) override {
        refuseDoctype();
    }
    void internalEntityDecl(const XMLCh* const, const XMLCh* const) override { refuseDoctype(); }
    void externalEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        refuseDoctype();
    }

    // Throwing ends the parse with a clear reason, whereas returning null would hand the decision
    // back to the parser.
    xercesc::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        throw XmlInputRefusedException(kEntityRefused);
    }

private:
    [[noreturn]] static void refuseDoctype() { throw XmlInputRefusedException(kDoctypeRefused); }
};

HardenedXmlReader::HardenedXmlReader() : guards_(std::make_unique<Guards>()) {
    using xercesc::XMLUni;
    reader_.reset(xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    xercesc::SAX2XMLReader& r = *reader_;
    // Without this feature the reader does not track source offsets, and asking it for the current
    // one gives no usable position.
    r.setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    r.setFeature(XMLUni::fgXercesSchema, false);
    r.setFeature(XMLUni::fgSAX2CoreValidation, false);
    r.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // Keeps the namespace declarations among the reported attributes, along with the prefixed
    // names.
    r.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    r.setFeature(XMLUni::fgXercesLoadSchema, false);
    r.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    r.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    guards_->securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
    // The reader stores this pointer and not a copy, which is why the security manager is a member
    // of Guards.
    r.setProperty(XMLUni::fgXercesSecurityManager, &guards_->securityManager);
    r.setEntityResolver(guards_.get());
    r.setLexicalHandler(guards_.get());
    r.setDeclarationHandler(guards_.get());
}

// Defined here and not in the header, because Guards and SAX2XMLReader are only forward-declared
// there and a unique_ptr needs the complete type to delete.
HardenedXmlReader::~HardenedXmlReader() {
    // The reader goes first: it still points at the guards.
    reader_.reset();
}

}  // namespace xarc::util::xml
