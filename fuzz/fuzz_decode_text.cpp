// Decoding of raw values: any bytes give a text or the decoding error.
#include "utility/xml/XmlTextDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    try {
        const std::string decoded = xarc::util::xml::decodeXmlText(text, size);
        const bool plain = std::memchr(text, '&', size) == nullptr && std::memchr(text, '<', size) == nullptr;
        if (plain && decoded != std::string(text, size)) {
            std::abort();
        }
    } catch (const xarc::util::xml::ParseException&) {
    }
    return 0;
}
