#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xarc::util::xml {

enum class XPathStepKind : int { Element = 0, Attribute = 1, Descendant = 2 };

enum class XPathMatch : int { NoMatch = 0, Below = 1, Exact = 2 };

struct XPathStep {
    static constexpr std::uint64_t kNoIndex = ~std::uint64_t{0};

    std::string name;
    std::uint64_t index = kNoIndex;
    XPathStepKind kind = XPathStepKind::Element;
};

// The restricted XPath of the readers: element, attribute and descendant steps,
// outermost first; the empty path is the document root.
class XPath {
public:
    XPath() = default;
    // Throws boost::bad_lexical_cast for an index that is not an int.
    explicit XPath(const std::string& text);

    void append(const std::string& name, std::uint64_t index, XPathStepKind kind);
    void removeLast();
    bool isEmpty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const XPathStep& operator[](std::size_t i) const { return steps_[i]; }

    std::string toString() const;

    static XPath concat(const XPath& a, const XPath& b);
    static XPathMatch match(const XPath& pattern, const XPath& path);
    static bool matchesFully(const XPath& pattern, const XPath& path);
    // Two non-descendant steps agree: same kind and name, and equal indices
    // where both carry one.
    static bool stepsAgree(const XPathStep& a, const XPathStep& b);

private:
    std::vector<XPathStep> steps_;
    // The steps' name buffers are kept past removeLast, so that a path that is
    // pushed and cut once per element does not allocate again.
    std::size_t size_ = 0;
};

}  // namespace xarc::util::xml
