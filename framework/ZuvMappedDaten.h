#pragma once

#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/XPathMapping.h"
#include "framework/ZUVDaten.h"

namespace xarc::zuv2 {

// The data block that the request reader fills: values are stored by
// concrete XPath and field paths are answered as XPaths. The blocks of one
// request share one mapping; a block that adds a pair gets its own copy.
class ZuvMappedDaten : public ZUVDaten {
public:
    explicit ZuvMappedDaten(const XPathMapping& mapping);
    // The mapping must not change while the block lives: stored fields borrow
    // its field-name texts. arena as for ZUVDaten.
    explicit ZuvMappedDaten(std::shared_ptr<const XPathMapping> mapping,
                            std::shared_ptr<FeldArena> arena = nullptr);

    // The XPath of the occurrence, or its name when it has none.
    std::string getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const override;

    // Stores the value under the field that the XPath is mapped to; false
    // when there is none. InvalidXPathSyntax passes to the caller.
    bool setWertByXPath(const std::string& concreteXPath, const std::string& wert);
    // The same for a concrete XPath that the caller keeps split already
    // (XPathMapping::findFeld); nothing is parsed.
    bool setWertByXPath(const std::string& concreteXPath, const XPathPattern& concrete,
                        const std::string& wert);
    // The same for the path that ends at a node of the mapping's tree, with
    // one index per step (XPathMapping::findFeld). indexPuffer is room the
    // caller keeps from value to value, so that a look-up allocates nothing.
    bool setWertByNode(XPathMappingTree::Node node, const std::vector<XPathIndexSpec>& indices,
                       std::string_view wert, std::vector<int>& indexPuffer);
    // Stores a value that no mapping XPath takes under its concrete XPath,
    // with the indices 1, 1.
    void setWertUnterXPath(const std::string& concreteXPath, std::string_view wert);
    bool addMapping(const std::string& xpath, const std::string& feld);

    const XPathMapping& getMapping() const { return *mapping_; }

private:
    std::shared_ptr<const XPathMapping> mapping_;
    // Stored fields name their mapping's field-name texts; mappings
    // replaced by addMapping stay alive with the block for them.
    std::forward_list<std::shared_ptr<const XPathMapping>> frueherMappings_;
};

}  // namespace xarc::zuv2
