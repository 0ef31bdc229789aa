// Subsets.h: ranks of four-cell sets, the unit of the pattern tables. A set
// of four of n cells is ranked in colex order: the sum of C(cell, i + 1) over
// its cells in rising order i = 0..3.
#pragma once

#include <cstdint>

namespace solver {

constexpr int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return static_cast<int>(r);
}

// Cells in a mask. Written out rather than __builtin_popcount, which on a
// processor baseline without a popcount instruction is a library call, and
// the searches count cells for every position they number.
inline int CountCells(std::uint32_t m) {
  m = m - ((m >> 1) & 0x55555555u);
  m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
  return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

struct BinomialTable {
  int c[24][5];
  constexpr BinomialTable() : c{} {
    for (int n = 0; n < 24; ++n)
      for (int k = 0; k < 5; ++k) c[n][k] = Choose(n, k);
  }
};
inline constexpr BinomialTable Binomial{};

// Rank of a four-bit mask among the four-sets of its cells' range.
inline int RankFour(std::uint32_t mask) {
  int rank = 0;
  for (int i = 1; i <= 4; ++i) {
    rank += Binomial.c[__builtin_ctz(mask)][i];
    mask &= mask - 1;
  }
  return rank;
}

// Rank of the four-set b among the cells not in a (b and a disjoint).
inline int RankFourWithout(std::uint32_t b, std::uint32_t a) {
  int rank = 0;
  for (int i = 1; i <= 4; ++i) {
    const int cell = __builtin_ctz(b);
    rank += Binomial.c[cell - CountCells(a & ((1u << cell) - 1))][i];
    b &= b - 1;
  }
  return rank;
}

// The four-set of the given rank among n cells.
inline std::uint32_t UnrankFour(int rank, int n) {
  std::uint32_t mask = 0;
  int cell = n - 1;
  for (int i = 4; i >= 1; --i) {
    while (Binomial.c[cell][i] > rank) --cell;
    rank -= Binomial.c[cell][i];
    mask |= 1u << cell;
    --cell;
  }
  return mask;
}

// Spreads the low bits of relative over the cells of free, lowest first.
inline std::uint32_t Deposit(std::uint32_t relative, std::uint32_t free) {
  std::uint32_t out = 0;
  for (int i = 0; free; ++i, free &= free - 1)
    if (relative >> i & 1) out |= free & -free;
  return out;
}

}  // namespace solver
