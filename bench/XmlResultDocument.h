#pragma once

#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlStreamWriter.h"

#include <string>

namespace xarc::bench {

// Writes a result document of the host's shape: errors, then hints, each
// record with the usual child elements.
void writeResultDocument(util::xml::XmlStreamWriter& writer, int errors, int hints);
std::string resultDocument(int errors, int hints);

// The query tree with which the result document is read back.
util::xml::XmlQuery resultDocumentQuery();

}  // namespace xarc::bench
