/*
 * Holds the replacement rules of a transformation pass and collects where each replacement landed.
 * entries_ and positions_ grow together, so the index that add returns addresses both.
 */
#include "utility/xml/TransformationTable.h"

namespace xarc::util::xml {

namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(const std::string& text) : text_(text) {}
    void transform(std::string& out, const std::string&) override { out = text_; }

private:
    std::string text_;
};

}  // namespace

TransformationTable::TransformationTable() = default;
TransformationTable::~TransformationTable() = default;

std::size_t TransformationTable::addText(const std::string& xpath, const std::string& text) {
    // The entry keeps a raw pointer; it stays valid when the vector grows, because only the
    // unique_ptr moves and not the function.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(xpath, ownedFunctions_.back().get());
}

std::size_t TransformationTable::add(const std::string& xpath, ITransformationFunction* function) {
    entries_.push_back(Entry{xpath, function});
    positions_.emplace_back();
    return entries_.size() - 1;
}

void TransformationTable::recordPosition(std::size_t index, TransformationPosition position) {
    // An unknown index is ignored. An entry gathers one position per replaced element, in the
    // order of recording.
    if (index < positions_.size()) {
        positions_[index].push_back(position);
    }
}

// Compares the path as text and takes the first entry that fits: "a/b" does not find "/a/b",
// though both parse to the same steps.
std::vector<TransformationPosition> TransformationTable::getPositions(const std::string& xpath) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].xpath == xpath) {
            return positions_[i];
        }
    }
    return {};
}

std::vector<TransformationPosition> TransformationTable::getPositions(std::size_t index) const {
    return index < positions_.size() ? positions_[index] : std::vector<TransformationPosition>{};
}

}  // namespace xarc::util::xml
