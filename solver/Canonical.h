// Canonical.h: a position up to the names of its colours. Giving the five
// four-ball colours other names changes neither the moves nor the solved
// test, so distances to solved are the same for all 120 renamings, and no
// two renamings of a position are equal (each colour has its own cells).
// The canonical form orders the colours by their lowest cell; its number is
// the nested rank of the five sets (each among the cells the earlier ones
// leave), with the columns' position in the lowest bit: under 2^50.
#pragma once

#include <cstdint>

#include "solver/Cells.h"
#include "solver/Subsets.h"

namespace solver {

constexpr int Renamings = 120;

inline std::uint64_t CanonicalNumber(const Code& c) {
  // Sort the five sets by lowest cell (insertion sort of five).
  std::uint32_t s[ColourCount];
  for (int k = 0; k < ColourCount; ++k) {
    std::uint32_t v = c.colour[k];
    int j = k;
    for (; j > 0 && __builtin_ctz(s[j - 1]) > __builtin_ctz(v); --j) s[j] = s[j - 1];
    s[j] = v;
  }
  std::uint64_t n = 0;
  std::uint32_t used = 0;
  static constexpr int Radix[ColourCount] = {Choose(23, 4), Choose(19, 4), Choose(15, 4), Choose(11, 4), Choose(7, 4)};
  for (int k = 0; k < ColourCount; ++k) {
    n = n * Radix[k] + RankFourWithout(s[k], used);
    used |= s[k];
  }
  return n << 1 | (c.raised ? 1 : 0);
}

inline Code FromCanonicalNumber(std::uint64_t n) {
  Code c{};
  c.raised = n & 1;
  n >>= 1;
  static constexpr int Radix[ColourCount] = {Choose(23, 4), Choose(19, 4), Choose(15, 4), Choose(11, 4), Choose(7, 4)};
  int rank[ColourCount];
  for (int k = ColourCount - 1; k >= 0; --k) {
    rank[k] = static_cast<int>(n % Radix[k]);
    n /= Radix[k];
  }
  std::uint32_t used = 0;
  for (int k = 0; k < ColourCount; ++k) {
    const int free = CellCount - 4 * k;
    c.colour[k] = Deposit(UnrankFour(rank[k], free), AllCells & ~used);
    used |= c.colour[k];
  }
  return c;
}

}  // namespace solver
