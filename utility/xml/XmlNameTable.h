#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xarc::util::xml {

// Gives every element and attribute name of a document a small number, so
// that paths are compared and siblings counted without comparing texts.
class XmlNameTable {
public:
    // Room for the names of a typical document without rehashing.
    XmlNameTable() { ids_.reserve(64); }

    std::uint32_t idOf(const std::string& name);

private:
    std::unordered_map<std::string, std::uint32_t> ids_;
};

// How many children of each name every open element has started so far. A
// closed level keeps its storage for the next element at that depth.
class XmlSiblingCounter {
public:
    XmlSiblingCounter() : levels_(1) {}

    // Counts one more child named nameId in the innermost level; 1-based.
    std::uint64_t next(std::uint32_t nameId);
    void push();
    void pop();
    std::size_t depth() const { return depth_; }

private:
    std::vector<std::vector<std::pair<std::uint32_t, std::uint64_t>>> levels_;
    std::size_t depth_ = 0;  // levels_[0] is the document level
};

}  // namespace xarc::util::xml
