#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sarvekrules_42_0 {

// The inclusive range (start, end) of one layer's index values. start = end
// fixes the layer; start -1 takes the context's value; -2, -4 and -6 are
// the codes of no art, a key-named layer and a walk over key values.
using LayerSpec = std::pair<int32_t, int32_t>;

// Pairs starts[k] with ends[k]; lists of different sizes throw
// std::invalid_argument.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts,
                                                   const std::vector<int>& ends);
// (starts, ends).
std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(
    const std::vector<LayerSpec>& specs);
// A layer starting at -1 becomes the context's value at its position; a
// context too short for it throws std::invalid_argument. Ends are not read.
std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs,
                                         const std::vector<int>& zustand);

}  // namespace sarvekrules_42_0
