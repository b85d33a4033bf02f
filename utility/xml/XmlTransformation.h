#pragma once

#include "utility/xml/TransformationTable.h"
#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlResultSet.h"

#include <cstddef>
#include <string>

namespace xarc::util::xml {

class XmlReaderContext;

// Copies the document into output, replacing the content of every element
// that a table entry names; also collects the query tree's values.
XmlResultSet& transformXmlValues(XmlResultSet& out, const char* data, std::size_t length,
                                 const XmlQuery& root, TransformationTable* table, std::string* output,
                                 const std::string& stopPath, XmlReaderContext* context,
                                 const std::string& encoding);

// The document with the content of every element at xpath replaced by text
// (as character data); throws std::runtime_error when it cannot be read.
std::string transformXml(const char* data, std::size_t length, const std::string& xpath,
                         const std::string& text);
std::string transformXml(const std::string& document, const std::string& xpath, const std::string& text);

}  // namespace xarc::util::xml
