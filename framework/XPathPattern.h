#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xarc::zuv2 {

// A mapping XPath that fails the syntax check, or a concrete XPath that
// is not concrete.
class InvalidXPathSyntax : public std::runtime_error {
public:
    explicit InvalidXPathSyntax(const std::string& message) : std::runtime_error(message) {}
};

// One index of a path step: a fixed index n (false, n >= 1), any index
// "*" (false, 0), or a placeholder "%n" (true, n >= 1) that stands for
// entry n of an identifier's index list.
struct XPathIndexSpec {
    bool isPlaceholder = false;
    std::uint32_t value = 0;

    bool isFixed() const { return !isPlaceholder && value != 0; }
};

// A parsed mapping XPath: the text without its bracketed indices, and one
// index per element step plus a fixed 1 for a trailing attribute step.
struct XPathPattern {
    std::string path;
    std::vector<XPathIndexSpec> indices;
};

// Checks the syntax of a mapping XPath such as /A[1]/B[%1]/@x and parses
// it. Throws InvalidXPathSyntax "Ungueltiger XPath: " + text.
XPathPattern parseXPathPattern(const std::string& xpath);

// The same check and parse without the regular expression, into buffers
// the caller may reuse; false for a text outside the syntax. For the hot
// path of stored values; accepts exactly the texts parseXPathPattern does.
bool scanXPath(const std::string& xpath, std::string& path, std::vector<XPathIndexSpec>& indices);

// True when name can be a step of such an XPath: one or more of the letters
// a to z and A to Z, digits, "_" and "-".
bool isXPathName(std::string_view name);

}  // namespace xarc::zuv2
