#include "framework/RequestReaderFeatures.h"

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace xarc::zuv2 {

void setRequestFeatures(xercesc::SAX2XMLReader& reader) {
    using xercesc::XMLUni;
    reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    reader.setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
}

}  // namespace xarc::zuv2
