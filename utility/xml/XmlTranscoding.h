#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

enum class TranscoderEncoding : int { Utf8 = 0 };

// What happens to text that the transcoder cannot convert.
enum class TranscodeErrorMode : int { AsciiFallback = 0, Throw = 1, Empty = 2 };

// A zero-terminated XMLCh buffer from the Xerces memory manager.
class XmlChBuffer {
public:
    explicit XmlChBuffer(XMLCh* data = nullptr);
    ~XmlChBuffer();
    XmlChBuffer(XmlChBuffer&& other) noexcept;
    XmlChBuffer& operator=(XmlChBuffer&& other) noexcept;
    XmlChBuffer(const XmlChBuffer&) = delete;
    XmlChBuffer& operator=(const XmlChBuffer&) = delete;

    const XMLCh* get() const { return data_; }

private:
    XMLCh* data_;
};

// Marks a length as "up to the terminating zero".
constexpr std::size_t kZeroTerminated = static_cast<std::size_t>(-1);

// Empty when the encoding is unsupported or Xerces is out of memory.
std::shared_ptr<xercesc::XMLTranscoder> makeTranscoder(TranscoderEncoding kind);

std::string transcodeToString(const XMLCh* text, std::size_t length,
                              const std::shared_ptr<xercesc::XMLTranscoder>& transcoder,
                              TranscodeErrorMode mode);
std::string transcodeToString(const XMLCh* text, const std::shared_ptr<xercesc::XMLTranscoder>& transcoder,
                              TranscodeErrorMode mode);

XmlChBuffer transcodeToXmlCh(const char* bytes, std::size_t length,
                             const std::shared_ptr<xercesc::XMLTranscoder>& transcoder);
XmlChBuffer transcodeToXmlCh(const std::string& bytes,
                             const std::shared_ptr<xercesc::XMLTranscoder>& transcoder);
XmlChBuffer transcodeToXmlCh(const char* bytes, const std::shared_ptr<xercesc::XMLTranscoder>& transcoder);

}  // namespace xarc::util::xml
