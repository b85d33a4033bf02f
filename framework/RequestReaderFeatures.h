#pragma once

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

namespace xarc::zuv2 {

// The request reader's features on top of the shared hardened set-up;
// namespace prefixes off, so that xmlns declarations are no payload
// attributes.
void setRequestFeatures(xercesc::SAX2XMLReader& reader);

}  // namespace xarc::zuv2
