#pragma once

#include "utility/xml/XmlTextDecoder.h"

#include <boost/container/small_vector.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::util::xml {

// A stretch of the parsed input; the input must outlive it.
struct XmlValueSpan {
    const char* data = nullptr;
    std::size_t length = 0;
};

using XmlNamespaceMap = std::map<std::string, std::string>;

// One value of a record: the raw text between the tags (or an attribute's
// quotes); the element from the token that holds its start tag to the end of
// its end tag (for an attribute {start of input, 0}), cut to the start tag
// only when asked for; and the namespace declarations made on its element
// (null for none; shared, since they rarely change).
struct XmlResultValue {
    XmlValueSpan value;
    XmlValueSpan extent;
    std::shared_ptr<const XmlNamespaceMap> namespaces;
};

struct XmlResultNesting;

// The path texts of a node's sub-queries in sub-query order: record i of
// every set that answers the node answers path i. Shared by all those sets,
// so a record carries no path of its own.
using XmlQueryPaths = std::vector<std::string>;

// The answer to one sub-query of a node. Most records hold one value, which
// is kept inline; only records of nodes with sub-queries carry a nesting.
struct XmlResultRecord {
    boost::container::small_vector<XmlResultValue, 1> values;
    // Shared by copies: records are not changed once the pass has ended.
    std::shared_ptr<XmlResultNesting> nesting;
};

// For a node with sub-queries: the path texts of its sub-queries, and per
// occurrence of its element one record per sub-query.
struct XmlResultNesting {
    std::shared_ptr<const XmlQueryPaths> paths;
    std::vector<std::vector<XmlResultRecord>> occurrences;
};

// The answer of a read pass: values per sub-query index (decoded on access),
// nested sets per occurrence, and an error code with a German text.
class XmlResultSet {
public:
    using ParseException = xml::ParseException;

    enum ErrorCode : std::uint32_t {
        NoError = 0,
        WrongEncoding = 1,
        XercesError = 2,
        NotWellFormed = 3,
        HandlerError = 4,
        NoResults = 5,
    };

    // paths names the records (XmlQueryPaths); without it they have no path.
    XmlResultSet();
    XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encodingName, bool encodingDeclared,
                 std::shared_ptr<const XmlQueryPaths> paths = nullptr);
    XmlResultSet(std::vector<XmlResultRecord> records, std::shared_ptr<xercesc::XMLTranscoder> transcoder,
                 bool encodingDeclared, std::shared_ptr<const XmlQueryPaths> paths = nullptr);
    XmlResultSet(std::uint32_t code, const std::string& text, std::vector<XmlResultRecord> records,
                 const std::string& encodingName, bool encodingDeclared,
                 std::shared_ptr<const XmlQueryPaths> paths = nullptr);
    XmlResultSet(std::uint32_t code, const std::string& text, bool encodingDeclared);

    bool hasError() const { return errorCode_ != NoError; }
    std::uint32_t getErrorCode() const { return errorCode_; }
    const std::string& getErrorText() const { return errorText_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }
    const std::shared_ptr<xercesc::XMLTranscoder>& getTranscoder() const { return transcoder_; }

    bool hasValue(std::size_t i) const;
    bool hasValue(const std::string& path) const;
    std::string getValue(std::size_t i) const;
    std::string getValue(const std::string& path) const;
    std::vector<std::string> getValues(std::size_t i) const;
    std::vector<std::string> getValues(const std::string& path) const;
    bool getRawValue(std::size_t i, const char*& data, std::size_t& length) const;
    bool getRawValue(const std::string& path, const char*& data, std::size_t& length) const;
    std::vector<XmlValueSpan> getRawValues(std::size_t i) const;
    std::vector<XmlValueSpan> getRawValues(const std::string& path) const;
    bool getExtent(std::size_t i, std::size_t k, const char*& data, std::size_t& length) const;
    bool getExtent(const std::string& path, std::size_t k, const char*& data, std::size_t& length) const;
    std::vector<XmlNamespaceMap> getNamespaces(std::size_t i) const;
    std::vector<XmlNamespaceMap> getNamespaces(const std::string& path) const;
    std::size_t getValueCount(const std::string& path) const;
    std::vector<XmlResultSet> getResultSets(std::size_t i) const;
    std::vector<XmlResultSet> getResultSets(const std::string& path) const;
    XmlResultSet getResultSet(std::size_t i) const;
    XmlResultSet getResultSet(const std::string& path) const;
    // Throws std::out_of_range for an index without record.
    std::string getQueryPath(std::size_t i) const;

private:
    const XmlResultRecord* record(std::size_t i) const;
    std::size_t indexOf(const std::string& path) const;

    std::vector<XmlResultRecord> records_;
    std::shared_ptr<const XmlQueryPaths> paths_;
    std::string errorText_;
    std::uint32_t errorCode_ = NoError;
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    bool encodingDeclared_ = false;
};

}  // namespace xarc::util::xml
