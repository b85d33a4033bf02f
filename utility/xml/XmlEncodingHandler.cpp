#include "utility/xml/XmlEncodingHandler.h"

#include "utility/xml/XmlTranscoding.h"

#include <algorithm>

namespace xarc::util::xml {

namespace {

std::string normalised(std::string text)
{
    const char* const blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

WrongEncodingException::WrongEncodingException(const std::string& message) : std::runtime_error(message) {}

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding,
                                       const std::shared_ptr<xercesc::XMLTranscoder>& transcoder)
    : transcoder_(transcoder), expectedEncoding_(expectedEncoding)
{
}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const)
{
    if (encodingStr == nullptr || encodingStr[0] == 0) {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToString(encodingStr, transcoder_, TranscodeErrorMode::AsciiFallback);
    if (normalised(declaredEncoding_) != normalised(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

} // namespace xarc::util::xml
