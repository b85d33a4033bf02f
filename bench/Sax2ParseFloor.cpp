// The floor of the request road: a bare SAX2 parse of one request file,
// with the request reader's features and a handler that does nothing.
// Run by road_ratio.sh under callgrind.

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>

#include "framework/RequestReaderFeatures.h"
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XercesGuard.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sax2_parse_floor REQUEST.xml\n";
        return 3;
    }
    // One sized read, so that reading adds next to nothing per block.
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    std::string xml(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    if (!in || !in.read(xml.data(), static_cast<std::streamsize>(xml.size()))) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 3;
    }
    const xarc::util::xml::XercesGuard xerces;
    xarc::util::xml::HardenedXmlReader hardened;
    xercesc::SAX2XMLReader& reader = hardened.reader();
    xarc::zuv2::setRequestFeatures(reader);
    xercesc::DefaultHandler handler;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "request");
    source.setCopyBufToStream(false);
    reader.parse(source);
    return 0;
}
