// Perimeter.cpp: filling the perimeter's open-addressing table (at most 70%
// full, linear probing) from the breadth-first layers.
#include "solver/Perimeter.h"

namespace solver {

void Perimeter::Fill(const std::vector<Layer>& layers) {
  std::uint64_t total = 0;
  for (const Layer& l : layers) total += l.size();
  std::uint64_t size = 1024;
  while (size * 7 < total * 10) size <<= 1;
  slots.assign(size, Free);
  counts.clear();
  const std::uint64_t mask = size - 1;
  for (std::size_t d = 0; d < layers.size(); ++d) {
    counts.push_back(layers[d].size());
    for (std::uint64_t n : layers[d]) {
      std::uint64_t i = Hash(n) & mask;
      while (slots[i] != Free) i = (i + 1) & mask;
      slots[i] = n << 6 | d;
    }
  }
  depth = static_cast<int>(layers.size()) - 1;
}

}  // namespace solver
