#pragma once

#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlResultSet.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace xarc::util::xml {

class TransformationTable;
class XmlReaderContext;

// A failure of the read pass's own handler (result code 4).
class XmlReaderHandlerException : public std::runtime_error {
public:
    explicit XmlReaderHandlerException(const std::string& message);
};

// Reads the values of every path of the query tree in one forward pass. Never
// throws for bad input: failures become the result set's error code and text.
// The result holds spans into data, which must outlive it.
XmlResultSet& readXmlValues(XmlResultSet& out, const char* data, std::size_t length, const XmlQuery& root,
                            const std::string& stopPath = std::string(), XmlReaderContext* context = nullptr,
                            const std::string& encoding = std::string());

// The driver shared by the read and the transformation pass.
XmlResultSet& parseXmlByXPaths(XmlResultSet& out, const char* data, std::size_t length, const XmlQuery& root,
                               TransformationTable* table, std::string* output, const std::string& stopPath,
                               XmlReaderContext* context, const std::string& encoding);

// The first value at xpath, decoded; throws std::runtime_error when the
// document cannot be read.
std::string readXmlValue(const char* data, std::size_t length, const std::string& xpath);
std::string readXmlValue(const std::string& document, const std::string& xpath);
// The same, undecoded.
std::string readXmlRawValue(const char* data, std::size_t length, const std::string& xpath);
std::string readXmlRawValue(const std::string& document, const std::string& xpath);

}  // namespace xarc::util::xml
