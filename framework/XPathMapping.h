#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/HostLog.h"
#include "framework/XPathMappingTree.h"
#include "framework/XPathPattern.h"
#include "framework/ZUVIdentifier.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"

namespace xarc::zuv2 {

// Ties the XPaths of the request document to the field names of the rules
// runtime, in both directions. A mapping XPath may leave an index open
// ("*") or bind it to an entry of the identifier's index list ("%n").
class XPathMapping {
public:
    // meta may be null; without it field names must begin with "/".
    explicit XPathMapping(const sarvekrules_42_0::IMetaDatenartVZApp* meta = nullptr);
    // A copy is independent of its source.
    XPathMapping(const XPathMapping& other);
    XPathMapping& operator=(const XPathMapping& other);
    XPathMapping(XPathMapping&& other) noexcept = default;
    XPathMapping& operator=(XPathMapping&& other) noexcept = default;
    ~XPathMapping() = default;

    // False (with a log line) for an empty or unresolvable field name and
    // for a path or field that is mapped already. InvalidXPathSyntax passes.
    bool addMapping(const std::string& xpath, std::string feld);
    // Two parallel tables, read up to the first null XPath; false at the
    // first pair that is rejected. Pairs added before stay.
    bool addMappings(const char* const* xpaths, const char* const* felder);
    bool addMappings(const std::pair<const char*, const char*>* paare, std::size_t anzahl);

    // The field occurrence of a concrete XPath; false when none is mapped.
    // Throws InvalidXPathSyntax for a text that is not a concrete XPath.
    bool findIdentifier(const std::string& concreteXPath, ZUVIdentifier& out) const;
    // The same for a concrete XPath that the caller keeps split already, as
    // scanXPath splits it (only fixed indices); the text is what the log
    // names. Null when no field matches; else the field name, with its
    // index list in indices.
    const std::string* findFeld(const std::string& concreteXPath, const XPathPattern& concrete,
                                std::vector<int>& indices) const;
    // The same, with the field's place among this mapping's field names in
    // byte order (from 1), so that fields can be ordered without comparing
    // names.
    const std::string* findFeld(const std::string& concreteXPath, const XPathPattern& concrete,
                                std::vector<int>& indices, std::uint32_t& rang) const;
    // The same for the path that ends at a node of tree(), with one index per
    // step as above. Null when no field matches; writes no log line, as
    // only the caller knows the path text (see logNoMapping).
    const std::string* findFeld(XPathMappingTree::Node node, const std::vector<XPathIndexSpec>& concrete,
                                std::vector<int>& indices, std::uint32_t& rang) const;
    // The mapping XPaths as a tree, for readers that follow a document
    // element by element.
    const XPathMappingTree& tree() const { return tree_; }
    // The log line of a concrete XPath whose path no mapping XPath has.
    static void logNoMapping(HostLog& log, const std::string& concreteXPath);
    // The concrete XPath of a field occurrence; empty when there is none.
    std::string toXPath(const sarvekrules_42_0::IIdentifier& id) const;

    // The full context path of a relative field name, read from the meta
    // model; std::runtime_error when it cannot be read.
    static std::string getKontextpfad(const std::string& feld,
                                      const sarvekrules_42_0::IMetaDatenartVZApp* meta);

    std::size_t size() const { return vorwaerts_.size(); }

private:
    struct Eintrag {
        XPathPattern pattern;
        std::string feld;
        std::uint32_t rang = 0;
    };

    // The field-name index, the tree and the places from vorwaerts_.
    void rebuildIndexes();
    void addToTree(const Eintrag& eintrag);
    void assignRang();
    const std::string* matchIndices(const Eintrag& eintrag, const std::vector<XPathIndexSpec>& concrete,
                                    std::vector<int>& indices, std::uint32_t& rang) const;
    // One pair of a table; false when it is rejected or its XPath is invalid.
    bool addTablePair(const char* xpath, const char* feld);

    const sarvekrules_42_0::IMetaDatenartVZApp* meta_;
    // Keyed by the XPath without indices; hashed, since those share long
    // prefixes and are looked up for every value read.
    std::unordered_map<std::string, Eintrag> vorwaerts_;
    // Keyed by field name; points into vorwaerts_ of this object.
    std::map<std::string, Eintrag*> rueckwaerts_;
    // Its targets index treeTargets_, which points into vorwaerts_.
    XPathMappingTree tree_;
    std::vector<const Eintrag*> treeTargets_;
};

}  // namespace xarc::zuv2
