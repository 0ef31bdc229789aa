// ReachTest.cpp: every layout of the balls over the cells can be reached,
// which the random study relies on. The ring turns in both positions of the
// columns, as permutations of the 23 cells, are even (each is two 5-cycles)
// and generate every even permutation: some product of them is a 3-cycle,
// and the 3-cycles got from it by conjugating with the turns join all 23
// cells, and connected 3-cycles generate the alternating group on the
// cells they touch. Even permutations reach every layout, since two balls
// of one colour can always be swapped to make an odd one even.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "solver/Cells.h"

namespace solvertest {
namespace {

using Perm = std::array<int, solver::CellCount>;

Perm CellPerm(bool raised, int upper, int lower) {
  const solver::CellPermutation& p = solver::RingTurn(raised, upper, lower);
  Perm out{};
  for (int c = 0; c < solver::CellCount; ++c) out[c] = __builtin_ctz(p.Apply(1u << c));
  return out;
}

Perm Then(const Perm& first, const Perm& second) {
  Perm out{};
  for (int c = 0; c < solver::CellCount; ++c) out[c] = second[first[c]];
  return out;
}

// The cycle lengths of p, one per cell.
std::array<int, solver::CellCount> CycleLength(const Perm& p) {
  std::array<int, solver::CellCount> len{};
  for (int c = 0; c < solver::CellCount; ++c) {
    int n = 1;
    for (int d = p[c]; d != c; d = p[d]) ++n;
    len[c] = n;
  }
  return len;
}

TEST(Reach, RingTurnsGenerateEveryEvenPermutationOfTheCells) {
  const Perm gens[4] = {CellPerm(true, 1, 0), CellPerm(true, 0, 1), CellPerm(false, 1, 0), CellPerm(false, 0, 1)};
  // Random products until one has exactly one 3-cycle and no other cycle of
  // a length divisible by 3: its power by the other lengths is a 3-cycle.
  std::mt19937 random(1);
  std::array<int, 3> cycle{-1, -1, -1};
  for (int attempt = 0; attempt < 20000 && cycle[0] < 0; ++attempt) {
    Perm p;
    std::iota(p.begin(), p.end(), 0);
    for (int i = 0; i < 30; ++i) p = Then(p, gens[random() % 4]);
    const auto len = CycleLength(p);
    int threes = 0, others = 0, lcm = 1;
    for (int c = 0; c < solver::CellCount; ++c) {
      if (len[c] == 3) ++threes;
      else if (len[c] % 3 == 0) ++others;
      else lcm = std::lcm(lcm, len[c]);
    }
    if (threes != 3 || others != 0) continue;
    Perm q;
    std::iota(q.begin(), q.end(), 0);
    for (int k = 0; k < lcm; ++k) q = Then(q, p);
    // q is p's 3-cycle alone: it moves just three cells, each to the next.
    int moved = 0;
    for (int c = 0; c < solver::CellCount; ++c) moved += q[c] != c;
    ASSERT_EQ(moved, 3);
    for (int c = 0; c < solver::CellCount; ++c)
      if (q[c] != c) {
        cycle = {c, q[c], q[q[c]]};
        break;
      }
    ASSERT_EQ(q[cycle[2]], cycle[0]);
  }
  ASSERT_GE(cycle[0], 0) << "no 3-cycle found";

  // Conjugates of the 3-cycle (a b c) by a turn g: (g(a) g(b) g(c)).
  auto key = [](std::array<int, 3> t) {
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    return t;
  };
  std::set<std::array<int, 3>> found = {key(cycle)};
  std::vector<std::array<int, 3>> queue = {key(cycle)};
  for (std::size_t i = 0; i < queue.size(); ++i)
    for (const Perm& g : gens) {
      const auto t = key({g[queue[i][0]], g[queue[i][1]], g[queue[i][2]]});
      if (found.insert(t).second) queue.push_back(t);
    }
  // Every turn is even (cells less cycles is even), so the group holds no
  // odd permutation and the alternating group is all of it.
  for (const Perm& g : gens) {
    std::vector<bool> seen(solver::CellCount, false);
    int cycles = 0;
    for (int c = 0; c < solver::CellCount; ++c) {
      if (seen[c]) continue;
      ++cycles;
      for (int d = c; !seen[d]; d = g[d]) seen[d] = true;
    }
    EXPECT_EQ((solver::CellCount - cycles) % 2, 0);
  }
  // The 3-cycles' cells are connected.
  std::vector<int> group(solver::CellCount);
  std::iota(group.begin(), group.end(), 0);
  auto root = [&](int c) {
    while (group[c] != c) c = group[c];
    return c;
  };
  for (const auto& t : found) {
    group[root(t[0])] = root(t[1]);
    group[root(t[1])] = root(t[2]);
  }
  for (int c = 1; c < solver::CellCount; ++c) EXPECT_EQ(root(c), root(0)) << "cell " << c;
}

}  // namespace
}  // namespace solvertest
