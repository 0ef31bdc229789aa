// Perimeter.cpp: building the perimeter, filling its open-addressing table
// (at most 75% full, linear probing) from the breadth-first layers, and the
// walk down it.
#include "solver/Perimeter.h"

namespace solver {

std::uint64_t Perimeter::SlotsFor(std::uint64_t positions) {
  std::uint64_t size = 1024;
  while (size * 3 < positions * 4) size <<= 1;
  return size;
}

void Perimeter::Fill(const std::vector<Layer>& layers) {
  std::uint64_t total = 0;
  for (const Layer& l : layers) total += l.size();
  const std::uint64_t size = SlotsFor(total);
  slots.Clear();
  counts.clear();
  TableVector<std::uint64_t> table(size, Free);
  const std::uint64_t mask = size - 1;
  for (std::size_t d = 0; d < layers.size(); ++d) {
    counts.push_back(layers[d].size());
    for (const std::uint64_t n : layers[d]) {
      std::uint64_t i = Hash(n) & mask;
      while (table[i] != Free) i = (i + 1) & mask;
      table[i] = n << 6 | static_cast<std::uint64_t>(d);
    }
  }
  slots.Own(std::move(table));
  depth = static_cast<int>(layers.size()) - 1;
}

void BuildPerimeter(int depth, int threads, Perimeter* out,
                    const std::function<void(int depth, const Layer& layer)>& onLayer) {
  *out = Perimeter{};
  // Each layer is kept as it is made, at its own size, and the table is
  // filled from them in place: the numbers are held once beside the table.
  std::vector<Layer> layers;
  BreadthFirst(depth, ~0ull, threads, Folding::AllSymmetries, [&](int d, const Layer& layer) {
    layers.push_back(layer);
    if (onLayer) onLayer(d, layers.back());
  });
  out->Fill(layers);
}

void WalkDown(const Perimeter& perimeter, Code c, int d, Solution* path) {
  while (d > 0) {
    for (int m = 0; m < MoveCount; ++m) {
      const Code next = ApplyMove(c, static_cast<Move>(m));
      if (perimeter.DistanceOf(next) == d - 1) {
        path->moves[path->length++] = static_cast<Move>(m);
        c = next;
        --d;
        break;
      }
    }
  }
}

}  // namespace solver
