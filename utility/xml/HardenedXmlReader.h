#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <memory>
#include <stdexcept>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

// Raised while parsing when a document asks for something that is never
// processed: a document type declaration with an external identifier or
// declarations, or any external entity.
class XmlInputRefusedException : public std::runtime_error {
public:
    explicit XmlInputRefusedException(const std::string& message);
};

// A SAX2 reader set up once for every reader of untrusted documents: source
// offsets and namespaces (with prefixes) on, schema, validation and external
// DTDs off, no entity resolution, an entity-expansion limit, and refusal of
// document type declarations that could define or pull in entities.
// The owner installs its content and error handler; the lexical, declaration
// and entity handlers belong to this set-up and must not be replaced.
class HardenedXmlReader {
public:
    HardenedXmlReader();
    ~HardenedXmlReader();

    HardenedXmlReader(const HardenedXmlReader&) = delete;
    HardenedXmlReader& operator=(const HardenedXmlReader&) = delete;

    xercesc::SAX2XMLReader& reader() { return *reader_; }

private:
    class Guards;
    std::unique_ptr<Guards> guards_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

}  // namespace xarc::util::xml
