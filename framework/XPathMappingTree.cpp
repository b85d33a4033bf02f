/*
 * Keeps the paths as nodes in one flat vector, entry 0 being the document, and gives the step
 * names numbers in the order they first appear. A reader gets the number of a name from stepId()
 * and then walks with child() and target(), which compare numbers and hand kNone on, so a walk
 * that has left the mapped paths needs no check of its own.
 */
#include "framework/XPathMappingTree.h"

#include <algorithm>

namespace xarc::zuv2 {

namespace {

bool stepBefore(const std::pair<std::uint32_t, std::uint32_t>& entry, std::uint32_t step) {
    return entry.first < step;
}

}  // namespace

XPathMappingTree::XPathMappingTree() {
    clear();
}

void XPathMappingTree::clear() {
    // The root entry must exist before add() or child() runs, as both index nodes_ unchecked.
    nodes_.assign(1, Entry());
    steps_.clear();
}

void XPathMappingTree::add(const std::string& path, std::uint32_t target) {
    Node node = kRoot;
    // Step names hold no "/", so the path splits at every one.
    for (std::size_t pos = 0; pos < path.size();) {
        // At the last step find gives npos, and min turns that into the end of the path.
        const std::size_t next = std::min(path.find('/', pos + 1), path.size());
        const std::string step = path.substr(pos + 1, next - pos - 1);
        const std::uint32_t id =
            steps_.emplace(step, static_cast<std::uint32_t>(steps_.size())).first->second;
        auto& children = nodes_[node].children;
        auto it = std::lower_bound(children.begin(), children.end(), id, stepBefore);
        if (it != children.end() && it->first == id) {
            node = it->second;
        } else {
            const auto created = static_cast<Node>(nodes_.size());
            children.insert(it, {id, created});
            // Last: it moves the nodes, children included.
            nodes_.emplace_back();
            node = created;
        }
        pos = next;
    }
    // Adding a path a second time replaces its target.
    nodes_[node].target = target;
}

std::uint32_t XPathMappingTree::stepId(const std::string& step) const {
    auto it = steps_.find(step);
    return it != steps_.end() ? it->second : kNone;
}

XPathMappingTree::Node XPathMappingTree::child(Node node, std::uint32_t step) const {
    if (node == kNone || step == kNone) {
        return kNone;
    }
    const auto& children = nodes_[node].children;
    auto it = std::lower_bound(children.begin(), children.end(), step, stepBefore);
    return it != children.end() && it->first == step ? it->second : kNone;
}

std::uint32_t XPathMappingTree::target(Node node) const {
    return node != kNone ? nodes_[node].target : kNone;
}

}  // namespace xarc::zuv2
