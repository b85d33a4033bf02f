#include "framework/Utf16Text.h"

#include "utility/xml/XmlTranscoding.h"

namespace xarc::zuv2 {

void appendUtf8(std::string& out, const XMLCh* text, std::size_t length,
                const std::shared_ptr<xercesc::XMLTranscoder>& transcoder) {
    const std::size_t start = out.size();
    char chunk[256];
    for (std::size_t done = 0; done < length;) {
        const std::size_t n = length - done < sizeof chunk ? length - done : sizeof chunk;
        XMLCh seen = 0;
        for (std::size_t i = 0; i < n; ++i) {
            seen |= text[done + i];
            chunk[i] = static_cast<char>(text[done + i]);
        }
        if (seen >= 0x80) {
            out.resize(start);
            out +=
                util::xml::transcodeToString(text, length, transcoder, util::xml::TranscodeErrorMode::Throw);
            return;
        }
        out.append(chunk, n);
        done += n;
    }
}

}  // namespace xarc::zuv2
