#pragma once

#include "utility/xml/AbstractXmlDocumentHandler.h"

#include <memory>
#include <stdexcept>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message);
};

// Records the encoding that the XML declaration names and refuses one that
// differs from the expected encoding (ignoring case and surrounding blanks).
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    XmlEncodingHandler(const std::string& expectedEncoding,
                       const std::shared_ptr<xercesc::XMLTranscoder>& transcoder);

    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

    std::string getDeclaredEncoding() const { return declaredEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace xarc::util::xml
