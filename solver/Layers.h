// Layers.h: breadth-first search from the solved positions over positions
// up to colour names (Canonical.h), or up to the mirror and the flip too
// (Symmetry.h). Each layer is the sorted numbers of the classes at that
// distance; a renaming class stands for 120 positions of the drum, a class
// of all symmetries for 120 times its ImagesOf.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

using Layer = std::vector<std::uint64_t>;

// What a layer's numbers fold: CanonicalNumber or SymmetricNumber.
enum class Folding { Renamings, AllSymmetries };

// Layer 0 is the solved set (two canonical positions: raised and lowered).
// Goes on until layer maxDepth is done or the next layer would need more
// than memoryBudget bytes; onLayer sees each finished layer. Returns the
// bytes the next layer would have needed when the budget stopped it, else 0.
std::uint64_t BreadthFirst(int maxDepth, std::uint64_t memoryBudget, int threads, Folding folding,
                           const std::function<void(int depth, const Layer& layer)>& onLayer);

}  // namespace solver
