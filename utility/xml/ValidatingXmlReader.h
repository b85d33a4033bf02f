#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <memory>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

// A SAX2 reader that validates documents against the schemas loaded into it
// beforehand (loadGrammar): namespaces, schema validation with full checking
// and identity constraints, the cached grammar only (no schema locations taken
// from the document, no external DTD, no default entity resolution), an
// entity-expansion limit, and the element-depth limit. An element beyond that
// limit is handed to the error handler as a fatal error, which then leaves
// parse as SAXParseException.
// The owner installs its entity resolver and error handler; the content
// handler belongs to this set-up and must not be replaced.
class ValidatingXmlReader {
public:
    ValidatingXmlReader();
    ~ValidatingXmlReader();

    ValidatingXmlReader(const ValidatingXmlReader&) = delete;
    ValidatingXmlReader& operator=(const ValidatingXmlReader&) = delete;

    xercesc::SAX2XMLReader& reader() { return *reader_; }

private:
    class Guards;
    std::unique_ptr<Guards> guards_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

}  // namespace xarc::util::xml
