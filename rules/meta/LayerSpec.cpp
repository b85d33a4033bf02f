/*
 * Converts between parallel lists of start and end values and one list of ranges, and fills open
 * ranges from a walk's current values. For lists of equal size the two conversions undo each
 * other.
 */
#include "rules/meta/LayerSpec.h"

#include <stdexcept>

namespace sarvekrules_42_0 {

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts,
                                                   const std::vector<int>& ends) {
    if (starts.size() != ends.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with "
            "different sizes!");
    }
    std::vector<LayerSpec> specs;
    specs.reserve(starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        specs.emplace_back(starts[k], ends[k]);
    }
    return specs;
}

std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(
    const std::vector<LayerSpec>& specs) {
    std::pair<std::vector<int>, std::vector<int>> grenzen;
    grenzen.first.reserve(specs.size());
    grenzen.second.reserve(specs.size());
    for (const LayerSpec& spec : specs) {
        grenzen.first.push_back(spec.first);
        grenzen.second.push_back(spec.second);
    }
    return grenzen;
}

std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs,
                                         const std::vector<int>& zustand) {
    // Works on a copy, so the given specs keep their -1 and can be resolved again for the next
    // state.
    std::vector<LayerSpec> aufgeloest(specs);
    for (std::size_t k = 0; k < aufgeloest.size(); ++k) {
        if (aufgeloest[k].first != -1) {
            continue;
        }
        // Tested only for layers that start at -1: [(-1, -1), (1, 3)] with the state [7] gives
        // [(7, 7), (1, 3)], although the state has no second value.
        if (k >= zustand.size()) {
            throw std::invalid_argument(
                "given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        aufgeloest[k] = LayerSpec(zustand[k], zustand[k]);
    }
    return aufgeloest;
}

}  // namespace sarvekrules_42_0
