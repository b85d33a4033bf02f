/*
 * Converts between the UTF-16 text of Xerces and byte strings. makeTranscoder supplies the
 * transcoder that both directions take as an argument. transcodeToString sends failures to one
 * helper, which applies the chosen error mode, while transcodeToXmlCh answers conversion failures
 * with an empty string. Buffers come from the Xerces memory manager, so Xerces must be initialised
 * before these functions are used and stay so until the last buffer is gone.
 */
#include "utility/xml/XmlTranscoding.h"

#include "utility/TextConversion.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace xarc::util::xml {

using xercesc::XMLPlatformUtils;

// Takes ownership: the memory must come from fgMemoryManager, because the destructor gives it back
// there.
XmlChBuffer::XmlChBuffer(XMLCh* data) : data_(data) {}

XmlChBuffer::~XmlChBuffer() {
    if (data_ != nullptr) {
        xercesc::XMLString::release(&data_, XMLPlatformUtils::fgMemoryManager);
    }
}

XmlChBuffer::XmlChBuffer(XmlChBuffer&& other) noexcept : data_(other.data_) {
    // Without this both objects would release the same memory.
    other.data_ = nullptr;
}

XmlChBuffer& XmlChBuffer::operator=(XmlChBuffer&& other) noexcept {
    if (this != &other) {
        // Takes over the present memory and releases it at the end of the block. The self-move
        // test keeps the buffer from losing its own data.
        XmlChBuffer old(data_);
        data_ = other.data_;
        other.data_ = nullptr;
    }
    return *this;
}

std::shared_ptr<xercesc::XMLTranscoder> makeTranscoder(TranscoderEncoding kind) {
    // Null until Xerces has been initialised.
    if (XMLPlatformUtils::fgTransService == nullptr) {
        return {};
    }
    const char* name = kind == TranscoderEncoding::Utf8 ? "UTF-8" : "";
    try {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        xercesc::XMLTranscoder* transcoder = XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name, code, 4096, XMLPlatformUtils::fgMemoryManager);
        if (code != xercesc::XMLTransService::Ok) {
            // A code other than Ok means that the transcoder cannot be used, even if one was
            // returned; deleting null does nothing.
            delete transcoder;
            return {};
        }
        return std::shared_ptr<xercesc::XMLTranscoder>(transcoder);
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    }
}

namespace {

std::size_t zeroTerminatedLength(const XMLCh* text) {
    return text == nullptr ? 0 : xercesc::XMLString::stringLen(text);
}

// One byte per code unit: ASCII kept, everything else "?".
std::string asciiFallback(const XMLCh* text, std::size_t length) {
    // A character outside the 16-bit range takes two code units and therefore gives two question
    // marks.
    std::string result(length, '?');
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < 128) {
            result[i] = static_cast<char>(text[i]);
        }
    }
    return result;
}

std::string convert(const XMLCh* text, std::size_t length, xercesc::XMLTranscoder* transcoder) {
    xercesc::TranscodeToStr converted =
        length == kZeroTerminated
            ? xercesc::TranscodeToStr(text, transcoder, XMLPlatformUtils::fgMemoryManager)
            : xercesc::TranscodeToStr(text, length, transcoder, XMLPlatformUtils::fgMemoryManager);
    const char* bytes = reinterpret_cast<const char*>(converted.str());
    if (bytes == nullptr) {
        return {};
    }
    const std::size_t size = converted.length();
    // Cuts at the first zero byte, also when a length was given: the units "a", 0, "b" yield "a".
    const void* zero = std::memchr(bytes, 0, size);
    // Copies the bytes, because they belong to the local converted object.
    return std::string(bytes, zero != nullptr ? static_cast<const char*>(zero) - bytes : size);
}

// Applies the error mode. The message is itself converted in Empty mode, so a second failure
// cannot throw or recurse further.
std::string failed(const XMLCh* text, std::size_t length, TranscodeErrorMode mode, const XMLCh* message,
                   int code, const std::shared_ptr<xercesc::XMLTranscoder>& transcoder) {
    switch (mode) {
        case TranscodeErrorMode::AsciiFallback:
            return asciiFallback(text, length == kZeroTerminated ? zeroTerminatedLength(text) : length);
        case TranscodeErrorMode::Throw:
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     transcodeToString(message, transcoder, TranscodeErrorMode::Empty) +
                                     "\" Fehlercode: " + util::toString(code));
        default:
            return {};
    }
}

}  // namespace

std::string transcodeToString(const XMLCh* text, std::size_t length,
                              const std::shared_ptr<xercesc::XMLTranscoder>& transcoder,
                              TranscodeErrorMode mode) {
    // Comes before the transcoder test, so empty or null text is no error even in Throw mode.
    if (length == 0 || text == nullptr || (length == kZeroTerminated && text[0] == 0)) {
        return {};
    }
    if (!transcoder) {
        static const XMLCh noTranscoder[] = {'k', 'e', 'i', 'n', ' ', 'T', 'r', 'a',
                                             'n', 's', 'c', 'o', 'd', 'e', 'r', 0};
        return failed(text, length, mode, noTranscoder, 0, transcoder);
    }
    try {
        return convert(text, length, transcoder.get());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& e) {
        return failed(text, length, mode, e.getMessage(), static_cast<int>(e.getCode()), transcoder);
    }
}

// Null text gets length 0 and so ends as an empty string.
std::string transcodeToString(const XMLCh* text, const std::shared_ptr<xercesc::XMLTranscoder>& transcoder,
                              TranscodeErrorMode mode) {
    return transcodeToString(text, zeroTerminatedLength(text), transcoder, mode);
}

XmlChBuffer transcodeToXmlCh(const char* bytes, std::size_t length,
                             const std::shared_ptr<xercesc::XMLTranscoder>& transcoder) {
    auto* memory = XMLPlatformUtils::fgMemoryManager;
    // One extra unit holds the terminator. The buffer owns the memory from the start, so it is
    // released if a later step throws.
    XmlChBuffer buffer(static_cast<XMLCh*>(memory->allocate((length + 1) * sizeof(XMLCh))));
    XMLCh* target = const_cast<XMLCh*>(buffer.get());
    // Makes the early return below deliver a valid empty string.
    target[0] = 0;
    if (length == 0 || bytes == nullptr || !transcoder) {
        return buffer;
    }
    // At most one code unit per input byte, so the terminator always fits.
    std::vector<unsigned char> charSizes(length + 2);
    // transcodeFrom demands eaten and charSizes as outputs; their contents are not used
    // afterwards.
    XMLSize_t eaten = 0;
    try {
        const XMLSize_t produced = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length,
                                                             target, length, eaten, charSizes.data());
        target[produced] = 0;
    } catch (const xercesc::XMLException&) {
        // Discards units already written, so bytes that cannot be converted give an empty string
        // and not a partial one.
        target[0] = 0;
    }
    return buffer;
}

XmlChBuffer transcodeToXmlCh(const std::string& bytes,
                             const std::shared_ptr<xercesc::XMLTranscoder>& transcoder) {
    return transcodeToXmlCh(bytes.data(), bytes.size(), transcoder);
}

XmlChBuffer transcodeToXmlCh(const char* bytes, const std::shared_ptr<xercesc::XMLTranscoder>& transcoder) {
    return transcodeToXmlCh(bytes, bytes == nullptr ? 0 : std::strlen(bytes), transcoder);
}

}  // namespace xarc::util::xml
