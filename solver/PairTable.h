// PairTable.h: the pattern table. It holds, for the cells of two colours and
// the columns' position, the fewest moves that bring the two colours each
// onto the four ring cells of some column (different columns): the
// projection of the solved positions onto those two colours. The table is
// the same for every pair of colours, so one serves all ten; the largest of
// the ten values is a lower bound on the moves to solved.
#pragma once

#include <functional>

#include <cstdint>
#include <vector>

#include "solver/Cells.h"
#include "solver/HugePages.h"
#include "solver/Subsets.h"
#include "solver/TableMemory.h"

namespace solver {

constexpr int FourOf23 = Choose(23, 4);  // 8855
constexpr int FourOf19 = Choose(19, 4);  // 3876
constexpr std::uint64_t PairEntries = 2ull * FourOf23 * FourOf19;

// First entry of the row of (columns' position, first colour's cells): the
// row holds one entry for each four of the other 19 cells.
inline std::uint64_t PairRowBase(bool raised, std::uint32_t first) {
  return (static_cast<std::uint64_t>(raised) * FourOf23 + RankFour(first)) * FourOf19;
}

// Entry of (columns' position, first colour's cells, second colour's cells).
inline std::uint64_t PairIndex(bool raised, std::uint32_t first, std::uint32_t second) {
  return PairRowBase(raised, first) + RankFourWithout(second, first);
}

struct PairTable {
  // One byte an entry: the values reach 21, beyond a nibble, and most
  // entries lie above 15, where a clamped nibble would weaken the bound.
  TableMemory<std::uint8_t> moves;
  int deepest = 0;  // largest entry

  int At(std::uint64_t index) const { return moves[index]; }
  bool Ready() const { return moves.size() == PairEntries; }
};

// Breadth-first from the goal entries over the five moves, on the given
// number of threads. false when some entry was not reached.
// onLayer, when given, hears after each layer the share of the entries
// known so far (0 to 1).
bool BuildPairTable(PairTable* table, int threads, const std::function<void(double known)>& onLayer = {});

// The largest room at which checking a position's pair values against it is
// worth ten lookups: at least one entry in a hundred is over it, judged from
// a sample of the table (its values thin out fast near the deepest).
int PairCheckLimit(const PairTable& t);

// Hands each of the ten pair values of c to visit, the rows' bases worked
// out once a first colour; stops when visit returns false, and returns false
// then.
template <typename Visit>
inline bool ForEachPairValue(const PairTable& t, const Code& c, Visit visit) {
  for (int a = 0; a < ColourCount; ++a) {
    const std::uint64_t rowBase = PairRowBase(c.raised, c.colour[a]);
    for (int b = a + 1; b < ColourCount; ++b)
      if (!visit(t.At(rowBase + RankFourWithout(c.colour[b], c.colour[a])))) return false;
  }
  return true;
}

// The largest pair value of c: the bound the searches use.
inline int PairBound(const PairTable& t, const Code& c) {
  int best = 0;
  ForEachPairValue(t, c, [&](int v) {
    if (v > best) best = v;
    return true;
  });
  return best;
}

}  // namespace solver
