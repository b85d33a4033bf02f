#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xarc::zuv2 {

// The mapping XPaths (without their indices) as a tree of steps, so that a
// reader can follow a document element by element and find the mapped path
// of a value without building or hashing the path text. Step names are
// numbered: element names as they are, attribute names behind "@".
class XPathMappingTree {
public:
    using Node = std::uint32_t;
    // No node, no step number, no target.
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    // Stands for the document; its children are the root elements.
    static constexpr Node kRoot = 0;

    XPathMappingTree();

    // Adds the steps of a path such as "/A/B/@c"; the node of its last step
    // leads to target.
    void add(const std::string& path, std::uint32_t target);
    void clear();

    // kNone when no path has the step.
    std::uint32_t stepId(const std::string& step) const;
    // kNone when node is kNone or has no child of that step.
    Node child(Node node, std::uint32_t step) const;
    // kNone when no path ends at node.
    std::uint32_t target(Node node) const;

private:
    struct Entry {
        // Sorted by step number.
        std::vector<std::pair<std::uint32_t, Node>> children;
        std::uint32_t target = kNone;
    };

    std::vector<Entry> nodes_;
    std::unordered_map<std::string, std::uint32_t> steps_;
};

}  // namespace xarc::zuv2
