/*
 * Sets up the state of a document that has not been started: a UTF-8 transcoder, no reader, and
 * one namespace scope for the document level.
 */
#include "utility/xml/XmlReaderContext.h"

#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XmlTranscoding.h"

namespace xarc::util::xml {

XmlReaderContext::XmlReaderContext()
    : transcoder(makeTranscoder(TranscoderEncoding::Utf8)), namespaceScopes(1) {}

// Defined where HardenedXmlReader is complete, as the unique_ptr needs that to delete the reader.
XmlReaderContext::~XmlReaderContext() = default;

std::unique_ptr<XmlReaderContext> XmlReaderContext::create() {
    return std::make_unique<XmlReaderContext>();
}

}  // namespace xarc::util::xml
