// Perimeter.cpp: filling the perimeter's open-addressing table (at most 75%
// full, linear probing) from the breadth-first layers, and the walk down it.
#include "solver/Perimeter.h"

namespace solver {

void Perimeter::Fill(const std::vector<Layer>& layers) {
  std::uint64_t total = 0;
  for (const Layer& l : layers) total += l.size();
  std::uint64_t size = 1024;
  while (size * 3 < total * 4) size <<= 1;
  // Room for the layer counts after the slots, where the table file keeps
  // them, so that saving needs no second copy.
  slots.clear();
  slots.shrink_to_fit();
  slots.reserve(size + 64);
  slots.assign(size, Free);
  counts.clear();
  const std::uint64_t mask = size - 1;
  for (std::size_t d = 0; d < layers.size(); ++d) {
    counts.push_back(layers[d].size());
    for (const std::uint64_t n : layers[d]) {
      std::uint64_t i = Hash(n) & mask;
      while (slots[i] != Free) i = (i + 1) & mask;
      slots[i] = n << 6 | static_cast<std::uint64_t>(d);
    }
  }
  depth = static_cast<int>(layers.size()) - 1;
}

void WalkDown(const Perimeter& perimeter, Code c, int d, Solution* path) {
  while (d > 0) {
    for (int m = 0; m < MoveCount; ++m) {
      const Code next = ApplyMove(c, static_cast<Move>(m));
      if (perimeter.Distance(CanonicalNumber(next)) == d - 1) {
        path->moves[path->length++] = static_cast<Move>(m);
        c = next;
        --d;
        break;
      }
    }
  }
}

}  // namespace solver
