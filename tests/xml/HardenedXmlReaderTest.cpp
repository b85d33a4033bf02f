/*
 * Checks that the hardened SAX reader parses ordinary documents and refuses a document type
 * declaration that defines something or points outside. The helper sets a handler on the reader,
 * parses from memory and returns the number of start tags seen; a refusal leaves it as an
 * exception. The last test checks that Xerces stays usable after a nested guard ends.
 */
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XercesGuard.h"
#include "utility/xml/XmlTranscoding.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <string>

namespace {

using namespace xarc::util::xml;

// A reader of its own, as the framework's request reader sets it up.
class CountingHandler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                      const xercesc::Attributes&) override {
        ++elements;
    }
    // Throwing ends the parse and carries the error out to the caller of parse().
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    int elements = 0;
};

int parse(const std::string& xml) {
    HardenedXmlReader hardened;
    CountingHandler handler;
    hardened.reader().setContentHandler(&handler);
    hardened.reader().setErrorHandler(&handler);
    // The false means that the source does not adopt the buffer, so the string must outlive the
    // parse.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test",
                                      false);
    hardened.reader().parse(source);
    return handler.elements;
}

TEST(HardenedXmlReader, ParsesPlainDocuments) {
    // A bare DOCTYPE is allowed, and &amp; is predefined and needs no declaration. The elements a
    // and b make 2.
    EXPECT_EQ(parse("<?xml version=\"1.0\"?><!DOCTYPE a><a><b x=\"&amp;\"/></a>"), 2);
}

TEST(HardenedXmlReader, RefusesEveryWayToDefineOrFetchEntities) {
    // The ATTLIST row defines no entity and is still refused.
    for (const char* xml : {
             "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
             "<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/hostname\">]><a>&e;</a>",
             "<!DOCTYPE a SYSTEM \"/nonexistent/a.dtd\"><a/>",
             "<!DOCTYPE a PUBLIC \"-//x//y//EN\" \"http://example.invalid/a.dtd\"><a/>",
             "<!DOCTYPE a [<!ATTLIST a x CDATA \"default\">]><a/>",
             "<!DOCTYPE a [<!ENTITY % p \"\">]><a/>",
         }) {
        EXPECT_THROW(parse(xml), XmlInputRefusedException) << xml;
    }
}

// Guards nest: only the last one shuts Xerces down.
TEST(XercesGuard, NestedGuardsKeepXercesRunning) {
    { XercesGuard inner; }
    // The inner guard's destructor has already run here.
    EXPECT_TRUE(makeTranscoder(TranscoderEncoding::Utf8));
    EXPECT_EQ(parse("<a/>"), 1);
}

}  // namespace
