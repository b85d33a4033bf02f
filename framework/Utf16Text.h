#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::zuv2 {

// Appends UTF-16 text from Xerces as UTF-8 (the transcoder's). Names and
// most texts are ASCII and need no transcoder call. std::runtime_error for
// text the transcoder refuses; out is then as before.
void appendUtf8(std::string& out, const XMLCh* text, std::size_t length,
                const std::shared_ptr<xercesc::XMLTranscoder>& transcoder);

}  // namespace xarc::zuv2
