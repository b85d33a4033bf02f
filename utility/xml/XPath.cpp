/*
 * Parses restricted XPath texts into steps and matches a pattern against a path. A path can also
 * be built step by step with append and removeLast, as a reader does while it enters and leaves
 * elements. match compares step by step when neither side has a descendant step and otherwise
 * fills a table of partial results. Only the first size_ elements of steps_ belong to the path;
 * those behind are leftovers kept for reuse, so code here must go by size_ and not by
 * steps_.size().
 */
#include "utility/xml/XPath.h"

#include "utility/TextConversion.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cassert>
#include <string_view>

namespace xarc::util::xml {

namespace {

// Turns the text between two slashes into a step: "@id" gives the attribute id, "b[2]" the element
// b with index 2, and an empty segment, which a double slash produces, a descendant step. Without
// a complete pair of brackets the whole segment is the name.
XPathStep parseSegment(std::string_view segment) {
    XPathStep step;
    if (segment.empty()) {
        step.kind = XPathStepKind::Descendant;
        return step;
    }
    if (segment[0] == '@') {
        step.name.assign(segment.substr(1));
        step.kind = XPathStepKind::Attribute;
        return step;
    }
    const std::size_t open = segment.find('[');
    const std::size_t close = open == std::string_view::npos ? open : segment.find(']', open + 1);
    if (close == std::string_view::npos) {
        step.name.assign(segment);
        return step;
    }
    step.name.assign(segment.substr(0, open));
    const int index = boost::lexical_cast<int>(segment.data() + open + 1, close - open - 1);
    // Widened with its sign, so -1 becomes kNoIndex and the step then fits every index.
    step.index = static_cast<std::uint64_t>(static_cast<std::int64_t>(index));
    return step;
}

}  // namespace

bool XPath::stepsAgree(const XPathStep& a, const XPathStep& b) {
    if (a.kind != b.kind) {
        return false;
    }
    // An index counts only if both steps have one: "a[2]" agrees with "a" but not with "a[3]".
    if (a.index != XPathStep::kNoIndex && b.index != XPathStep::kNoIndex && a.index != b.index) {
        return false;
    }
    return a.name == b.name;
}

namespace {

bool hasDescendant(const XPath& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i].kind == XPathStepKind::Descendant) {
            return true;
        }
    }
    return false;
}

// Relies on the numeric order of XPathMatch, in which a better match has the higher value.
XPathMatch best(XPathMatch a, XPathMatch b, XPathMatch c) {
    return std::max({a, b, c});
}

// Bottom-up over (pattern position, path position): the same ranking as the
// recursive definition, without its exponential cost on descendant steps.
XPathMatch matchWithDescendants(const XPath& pattern, const XPath& path) {
    const std::size_t m = pattern.size();
    const std::size_t n = path.size();
    // Cell (i, j) holds the result of matching the pattern from step i against the path from step
    // j. One extra row and column stand for a side that is used up.
    std::vector<XPathMatch> table((m + 1) * (n + 1), XPathMatch::NoMatch);
    auto at = [&](std::size_t i, std::size_t j) -> XPathMatch& { return table[i * (n + 1) + j]; };
    // Runs from the end to the start, because a cell reads only cells with a higher i or j.
    // Testing before the decrement lets the unsigned counter reach 0 without wrapping.
    for (std::size_t i = m + 1; i-- > 0;) {
        for (std::size_t j = n + 1; j-- > 0;) {
            XPathMatch& cell = at(i, j);
            if (j == n) {
                // With the path used up, leftover pattern steps mean no match, even if they are
                // descendant steps.
                cell = i == m ? XPathMatch::Exact : XPathMatch::NoMatch;
            } else if (i == m) {
                cell = XPathMatch::Below;
            } else if (pattern[i].kind == XPathStepKind::Descendant) {
                // The descendant step takes this path step and goes on, takes it as its last, or
                // takes none. For "//c" against "/a/b/c" it takes a and b, then c agrees and both
                // sides end together: Exact.
                cell = best(at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
            } else if (path[j].kind == XPathStepKind::Descendant) {
                // The same three choices with the roles swapped, for a descendant step in the
                // path.
                cell = best(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            } else {
                cell = XPath::stepsAgree(pattern[i], path[j]) ? at(i + 1, j + 1) : XPathMatch::NoMatch;
            }
        }
    }
    return at(0, 0);
}

}  // namespace

XPath::XPath(const std::string& text) {
    if (text.empty() || text == "/") {
        return;
    }
    // The leading slash is optional, so "/a/b" and "a/b" give the same two steps. In "//a" only
    // the first slash is skipped, and the empty segment behind it becomes the descendant step.
    std::size_t start = text[0] == '/' ? 1 : 0;
    steps_.reserve(static_cast<std::size_t>(std::count(text.begin() + start, text.end(), '/')) + 1);
    while (start < text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) {
            slash = text.size();
        }
        steps_.push_back(parseSegment(std::string_view(text).substr(start, slash - start)));
        // A trailing slash puts start at the end of the text and adds no step.
        start = slash + 1;
    }
    size_ = steps_.size();
}

void XPath::append(const std::string& name, std::uint64_t index, XPathStepKind kind) {
    // Grows the vector only if no leftover step is free; otherwise that step is overwritten in all
    // three fields, so nothing of its old value remains.
    if (size_ == steps_.size()) {
        steps_.push_back(XPathStep{name, index, kind});
    } else {
        XPathStep& step = steps_[size_];
        step.name.assign(name);
        step.index = index;
        step.kind = kind;
    }
    ++size_;
}

void XPath::removeLast() {
    assert(size_ > 0);
    // The assert is gone in builds with NDEBUG; this check then keeps size_ from wrapping below
    // zero.
    if (size_ > 0) {
        --size_;
    }
}

std::string XPath::toString() const {
    std::string text;
    for (std::size_t i = 0; i < size_; ++i) {
        const XPathStep& step = steps_[i];
        switch (step.kind) {
            case XPathStepKind::Element:
                text += '/';
                text += step.name;
                if (step.index != XPathStep::kNoIndex) {
                    text += '[';
                    text += util::toString(static_cast<unsigned long long>(step.index));
                    text += ']';
                }
                break;
            case XPathStepKind::Attribute:
                text += "/@";
                text += step.name;
                break;
            case XPathStepKind::Descendant:
                text += "//";
                break;
        }
    }
    return text;
}

XPath XPath::concat(const XPath& a, const XPath& b) {
    XPath result;
    result.steps_.reserve(a.size_ + b.size_);
    // Copies only the first size_ steps of each side, since leftovers behind them would otherwise
    // turn into real steps of the result.
    result.steps_.assign(a.steps_.begin(), a.steps_.begin() + a.size_);
    result.steps_.insert(result.steps_.end(), b.steps_.begin(), b.steps_.begin() + b.size_);
    result.size_ = result.steps_.size();
    return result;
}

// Ranks how path relates to pattern: for the pattern "/a", the path "/a" is Exact and "/a/b" is
// Below, while the pattern "/a/b" does not match the path "/a".
XPathMatch XPath::match(const XPath& pattern, const XPath& path) {
    if (hasDescendant(pattern) || hasDescendant(path)) {
        return matchWithDescendants(pattern, path);
    }
    if (pattern.size_ > path.size_) {
        return XPathMatch::NoMatch;
    }
    for (std::size_t i = 0; i < pattern.size_; ++i) {
        if (!stepsAgree(pattern.steps_[i], path.steps_[i])) {
            return XPathMatch::NoMatch;
        }
    }
    return pattern.size_ == path.size_ ? XPathMatch::Exact : XPathMatch::Below;
}

// True only for the element itself and not for those inside it, which match would report as Below.
bool XPath::matchesFully(const XPath& pattern, const XPath& path) {
    return match(pattern, path) == XPathMatch::Exact;
}

}  // namespace xarc::util::xml
