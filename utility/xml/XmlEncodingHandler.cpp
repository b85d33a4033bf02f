/*
 * Checks the encoding named in the XML declaration against the one the caller expects. A mismatch
 * leaves the parser as a WrongEncodingException, which the read pass turns into an error result.
 */
#include "utility/xml/XmlEncodingHandler.h"

#include "utility/CaseConversion.h"
#include "utility/StringUtil.h"
#include "utility/xml/XmlTranscoding.h"

namespace xarc::util::xml {

namespace {

std::string normalised(const std::string& text) {
    return trim(toLower(text), WHITESPACE);
}

}  // namespace

WrongEncodingException::WrongEncodingException(const std::string& message) : std::runtime_error(message) {}

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding,
                                       const std::shared_ptr<xercesc::XMLTranscoder>& transcoder)
    : transcoder_(transcoder), expectedEncoding_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    // A document that names no encoding is accepted whatever is expected, and the flag stays
    // false.
    if (encodingStr == nullptr || encodingStr[0] == 0) {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToString(encodingStr, transcoder_, TranscodeErrorMode::AsciiFallback);
    // Both names are lowercased and trimmed, so "utf-8 " agrees with "UTF-8". Aliases are not
    // resolved: "UTF8" against "UTF-8" is refused.
    if (normalised(declaredEncoding_) != normalised(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace xarc::util::xml
