#pragma once

#include "utility/xml/TransformationTable.h"
#include "utility/xml/XPath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xarc::util::xml {

// The copying side of a transformation pass: the input is copied to the
// output up to each matched element's content, which is replaced. Internal to
// the read pass.
class TransformationOutput {
public:
    TransformationOutput(const char* data, std::size_t length, TransformationTable* table,
                         std::string* output, std::uint64_t outputPosition);

    bool isActive() const { return output_ != nullptr; }
    std::uint64_t outputPosition() const { return outputPosition_; }

    // tagEnd: the offset just behind the start tag.
    void atStartTag(const XPath& currentPath, std::uint64_t tagEnd);
    // endTagPosition: the offset of the end tag; tagEnd: the offset behind it.
    void atEndTag(const XPath& currentPath, std::uint64_t endTagPosition, std::uint64_t tagEnd,
                  const std::string& qualifiedName);
    // Copies whatever the pass has not copied yet.
    void finish();

private:
    void copyUpTo(std::uint64_t end);

    const char* data_;
    std::size_t length_;
    TransformationTable* table_;
    std::string* output_;
    std::uint64_t outputPosition_;
    std::vector<XPath> xpaths_;
};

}  // namespace xarc::util::xml
