/*
 * Runs a single read pass over an XML document that both extracts values and writes a changed
 * copy. transformXmlValues exposes the full pass, and the transformXml overloads reduce it to one
 * XPath and one text, with the new document as the result.
 */
#include "utility/xml/XmlTransformation.h"

#include "utility/xml/XmlReadPass.h"

#include <stdexcept>

namespace xarc::util::xml {

// Passes its arguments on unchanged and returns what the pass returns.
XmlResultSet& transformXmlValues(XmlResultSet& out, const char* data, std::size_t length,
                                 const XmlQuery& root, TransformationTable* table, std::string* output,
                                 const std::string& stopPath, XmlReaderContext* context,
                                 const std::string& encoding) {
    return parseXmlByXPaths(out, data, length, root, table, output, stopPath, context, encoding);
}

std::string transformXml(const char* data, std::size_t length, const std::string& xpath,
                         const std::string& text) {
    TransformationTable table;
    table.addText(xpath, text);
    std::string output;
    XmlResultSet result;
    // The table and the output live just for this call; no reader context is shared with other
    // calls.
    transformXmlValues(result, data, length, XmlQuery::root(), &table, &output, std::string(), nullptr,
                       std::string());
    // Checked before the output is used, so a failed pass throws and its partial document is never
    // returned.
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath +
                                 "): " + result.getErrorText());
    }
    return output;
}

std::string transformXml(const std::string& document, const std::string& xpath, const std::string& text) {
    return transformXml(document.data(), document.size(), xpath, text);
}

}  // namespace xarc::util::xml
