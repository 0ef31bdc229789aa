// Perimeter.h: every position within a few moves of solved with its exact
// distance, up to colour names, the mirror and the flip (Symmetry.h): the
// first layers of the breadth-first search in a hash table. A search that meets one of them knows the rest of
// its way; any other position is at least depth + 1 from solved.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/Canonical.h"
#include "solver/HugePages.h"
#include "solver/Layers.h"
#include "solver/Solver.h"
#include "solver/Symmetry.h"
#include "solver/TableMemory.h"

namespace solver {

struct Perimeter {
  int depth = -1;                     // all positions this near are held
  TableMemory<std::uint64_t> slots;   // SymmetricNumber << 6 | distance; Free when empty
  std::vector<std::uint64_t> counts;  // classes at each distance
  static constexpr std::uint64_t Free = ~0ull;

  bool Ready() const { return depth >= 0; }

  // Exact distance of a class (SymmetricNumber), or -1 when it is farther
  // than depth.
  int Distance(std::uint64_t number) const {
    const std::uint64_t mask = slots.size() - 1;
    for (std::uint64_t i = Hash(number) & mask;; i = (i + 1) & mask) {
      const std::uint64_t s = slots[i];
      if (s == Free) return -1;
      if (s >> 6 == number) return static_cast<int>(s & 63);
    }
  }

  int DistanceOf(const Code& c) const { return Distance(SymmetricNumber(c)); }

  void Prefetch(std::uint64_t number) const { __builtin_prefetch(&slots[Hash(number) & (slots.size() - 1)]); }

  static std::uint64_t Hash(std::uint64_t n) { return (n * 0x9E3779B97F4A7C15ull) >> 20; }

  // The slots for that many positions: a power of two, at most 75% full.
  static std::uint64_t SlotsFor(std::uint64_t positions);

  // Sizes the table for the given layers (layer d: the classes d from
  // solved, folded over all symmetries) and puts them in.
  void Fill(const std::vector<Layer>& layers);
};

// The perimeter of the given depth: the breadth-first layers over all
// symmetries on threads, then filled in. onLayer (may be empty) sees each
// layer as it is made. Throws std::bad_alloc when memory runs out.
void BuildPerimeter(int depth, int threads, Perimeter* out,
                    const std::function<void(int depth, const Layer& layer)>& onLayer = {});

// Appends the moves from c, a perimeter position d from solved, to solved:
// each one to a position one nearer.
void WalkDown(const Perimeter& perimeter, Code c, int d, Solution* path);

}  // namespace solver
