// Layers.h: breadth-first search from the solved positions over positions
// up to colour names (Canonical.h). Each layer is the sorted canonical
// numbers of the positions at that distance; every canonical position stands
// for 120 positions of the drum.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

using Layer = std::vector<std::uint64_t>;

// Layer 0 is the solved set (two canonical positions: raised and lowered).
// Goes on until layer maxDepth is done or the next layer would need more
// than memoryBudget bytes; onLayer sees each finished layer.
void BreadthFirst(int maxDepth, std::uint64_t memoryBudget, int threads,
                 const std::function<void(int depth, const Layer& layer)>& onLayer);

}  // namespace solver
