#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/XPathMappingTree.h"

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace xarc::zuv2 {

// The local names that one parse meets, numbered, so that the reader
// compares numbers instead of texts and transcodes each name once.
class XmlNameTable {
public:
    struct Name {
        // Points into the table.
        std::u16string_view utf16;
        std::string text;
        // The name can be a step of a concrete XPath (isXPathName).
        bool xpathName = false;
        // Its step numbers in the tree as element and as attribute.
        std::uint32_t elementStep = XPathMappingTree::kNone;
        std::uint32_t attributeStep = XPathMappingTree::kNone;
    };

    // The predefined names get the numbers 0, 1, ... in their order.
    XmlNameTable(const XPathMappingTree& tree, std::shared_ptr<xercesc::XMLTranscoder> transcoder,
                 std::initializer_list<const XMLCh*> predefined);

    XmlNameTable(const XmlNameTable&) = delete;
    XmlNameTable& operator=(const XmlNameTable&) = delete;

    // The number of an element's local name. Xerces hands it from the
    // element's declaration, which lives for the whole parse: one pointer
    // per name, so a pointer seen before needs no look at the text. A
    // table serves one parse.
    std::uint32_t elementName(const XMLCh* localName);
    // The number of any name, by its text (attribute names come from
    // buffers that Xerces reuses). std::runtime_error when a new name
    // cannot be transcoded.
    std::uint32_t name(const XMLCh* text);
    // The same for the attribute at a position of an element: the
    // attributes of an element mostly come in the same order, so the name
    // seen there last is tried first.
    std::uint32_t attributeName(std::uint32_t element, std::size_t position, const XMLCh* text);

    const Name& operator[](std::uint32_t number) const { return names_[number]; }

private:
    std::uint32_t add(std::u16string_view text);

    const XPathMappingTree& tree_;
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    std::vector<Name> names_;
    // A deque, so that the views of names_ and byText_ stay valid.
    std::deque<std::u16string> texts_;
    std::unordered_map<std::u16string_view, std::uint32_t> byText_;
    std::unordered_map<const XMLCh*, std::uint32_t> byElementPointer_;
    // By element number: the attribute names seen last, by position.
    std::vector<std::vector<std::uint32_t>> lastAttributes_;
};

}  // namespace xarc::zuv2
