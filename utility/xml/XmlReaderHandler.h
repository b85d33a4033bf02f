#pragma once

#include "utility/xml/TransformationOutput.h"
#include "utility/xml/XPath.h"
#include "utility/xml/XmlQuery.h"
#include "utility/xml/XmlReaderContext.h"
#include "utility/xml/XmlResultSet.h"

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xarc::util::xml {

// What a child's own steps ask of the current path, for a first test
// without touching the child: the name number of its last step at its depth
// (depth 0: the child must always be compared in full).
struct XmlChildKey {
    std::uint32_t lastNameId = 0;
    std::uint32_t depth = 0;
};

// The compiled form of one query node.
struct XmlQueryNode {
    XPath steps;            // parsed from the query's path, relative to the parent
    XPath xpath;            // the absolute path; only kept when hasDescendant
    std::size_t depth = 0;  // steps of the absolute path
    std::uint64_t limit = 0;
    std::vector<XmlQueryNode> children;
    std::vector<XmlChildKey> childKeys;  // one per child
    // Children of one element step, found by the name of the step below this
    // node: per name number the first such child, and per child the next one
    // of the same name, in sub-query order (kNoChild ends a chain).
    std::vector<std::uint32_t> firstChildNamed;
    std::vector<std::uint32_t> nextChildNamed;
    std::vector<std::uint32_t> otherChildren;         // compared one by one, in order
    std::size_t maxChildDepth = 0;                    // the deepest child's depth
    std::shared_ptr<const XmlQueryPaths> childPaths;  // the children's path texts
    XmlResultRecord* record = nullptr;
    XmlQueryNode* parent = nullptr;
    std::vector<std::uint32_t> nameIds;  // per own step, from the context's name table
    std::size_t position = 0;            // among the parent's children
    bool hasDescendant = false;          // the absolute path holds a descendant step
};

// The SAX2 handler of one read pass: keeps the current path and stores values
// as spans of the input, by the source offsets of the reader. Internal to the
// read pass.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(const char* data, std::size_t length, const XmlQuery& root, XmlReaderContext& context,
                     const std::string& stopPath, TransformationTable* table, std::string* output);

    void setPosition(std::uint64_t position) { position_ = position; }
    bool isDone() const { return done_; }
    bool hasRecords() const { return rootRecord_.nesting && !rootRecord_.nesting->occurrences.empty(); }
    std::vector<XmlResultRecord> takeRecords();
    // The path texts of the records that takeRecords gives.
    const std::shared_ptr<const XmlQueryPaths>& recordPaths() const { return root_.childPaths; }
    TransformationOutput& transformation() { return transformation_; }

    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void fatalError(const xercesc::SAXParseException& e) override;

private:
    // A name as Xerces handed it over last time: Xerces keeps one name
    // buffer per element declaration and per attribute slot, so the pointer
    // recurs.
    struct KnownName {
        std::u16string text;
        std::string name;
        std::uint32_t id = 0;
    };

    struct RawAttribute {
        std::string_view name;
        XmlValueSpan value;
    };

    void compile(XmlQueryNode& node, const XmlQuery& query, XmlQueryNode* parent, std::size_t position);
    static void indexChildren(XmlQueryNode& node);
    const std::string& toText(const XMLCh* text, std::string& buffer) const;
    const KnownName& knownName(const XMLCh* name);
    void pushStep(const KnownName& name, std::uint64_t index, XPathStepKind kind);
    void popStep();
    std::uint64_t sourceOffset() const;
    std::uint64_t locateStartTag(std::uint64_t tokenStart, std::uint64_t tagEnd) const;
    void scanAttributes(std::uint64_t tagStart, std::uint64_t tagEnd);
    bool handleAttributes(const xercesc::Attributes& attributes);
    const RawAttribute* findRawAttribute(const std::string& qname, std::size_t hint) const;

    template <typename Visit>
    void forEachCandidate(const XmlQueryNode& node, Visit visit) const;
    bool addValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent);
    void collectExact(std::vector<XmlQueryNode*>& out);
    bool offerAll(const std::vector<XmlQueryNode*>& nodes, const XmlValueSpan& value,
                  const XmlValueSpan& extent);
    bool offerValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent);
    XPathMatch matchNode(const XmlQueryNode& node) const;
    static XPath absolutePath(const XmlQueryNode& node);
    void storeValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent);
    void ensureRecord(XmlQueryNode& node);
    std::vector<XmlResultRecord>& openOccurrence(XmlQueryNode& node);
    static void resetRecords(XmlQueryNode& node);
    bool isComplete(const XmlQueryNode& node) const;
    bool completes(bool stored) const;

    const char* data_;
    std::size_t length_;
    XmlReaderContext& context_;
    xercesc::SAX2XMLReader& reader_;
    std::uint64_t position_;
    XmlQueryNode root_;
    XmlResultRecord rootRecord_;
    XPath stopPath_;
    bool done_ = false;
    bool earlyStop_ = true;
    bool needsFullMatch_ = false;
    bool incremental_ = false;
    // Per open level (0: the document), the query nodes whose path is that
    // level's path; and those of the attribute at hand.
    std::vector<std::vector<XmlQueryNode*>> exactAt_;
    std::vector<XmlQueryNode*> attributeNodes_;
    TransformationOutput transformation_;

    std::string elementName_;
    std::string attributeName_;
    std::string qualifiedName_;
    std::vector<RawAttribute> rawAttributes_;
    std::vector<XmlQueryNode*> chain_;
    // Slots chosen by the name's address.
    static constexpr unsigned kKnownNameBits = 6;
    std::vector<KnownName> knownNames_ = std::vector<KnownName>(std::size_t{1} << kKnownNameBits);
};

}  // namespace xarc::util::xml
