/*
 * Hands out numbers for names and counts same-named siblings per level, which together give each
 * element its name number and its index.
 */
#include "utility/xml/XmlNameTable.h"

namespace xarc::util::xml {

std::uint32_t XmlNameTable::idOf(const std::string& name) {
    const auto found = ids_.find(name);
    if (found != ids_.end()) {
        return found->second;
    }
    // The size before the insertion is the new number: 0, 1, 2 and so on without gaps, so numbers
    // can index vectors.
    const auto id = static_cast<std::uint32_t>(ids_.size());
    ids_.emplace(name, id);
    return id;
}

std::uint64_t XmlSiblingCounter::next(std::uint32_t nameId) {
    auto& counts = levels_[depth_];
    for (auto& entry : counts) {
        if (entry.first == nameId) {
            return ++entry.second;
        }
    }
    counts.emplace_back(nameId, 1);
    return 1;
}

void XmlSiblingCounter::push() {
    if (++depth_ == levels_.size()) {
        levels_.emplace_back();
    }
    // A level used before still holds the counts of an earlier element at this depth.
    levels_[depth_].clear();
}

void XmlSiblingCounter::pop() {
    if (depth_ > 0) {
        --depth_;
    }
}

}  // namespace xarc::util::xml
