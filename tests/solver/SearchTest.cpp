// SearchTest.cpp: the bounds and the optimal search against brute force on
// every position near solved, and the layer counts of the breadth-first
// search against the plain one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unordered_set>

#include "solver/Canonical.h"
#include "solver/Layers.h"
#include "solver/Search.h"
#include "tests/solver/BruteForce.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

constexpr int BruteDepth = 7;

struct Near {
  std::vector<solver::Position> positions;
  std::unordered_map<std::string, int> dist;
  Near() { dist = DistancesUpTo(BruteDepth, &positions); }
};

const Near& NearSolved() {
  static const Near near;
  return near;
}

// The breadth-first layers count what the plain search counts, both those
// up to renamings (120 positions to a class) and those up to all symmetries
// (120 times a class's distinct images); and the perimeter knows each
// position's distance.
TEST(Search, LayersAndPerimeterMatchThePlainSearch) {
  const Near& near = NearSolved();
  std::vector<std::uint64_t> plain(BruteDepth + 1, 0);
  for (const auto& [key, d] : near.dist) ++plain[d];
  EXPECT_EQ(plain[0], 240u);
  for (const solver::Folding folding : {solver::Folding::Renamings, solver::Folding::AllSymmetries}) {
    std::vector<std::uint64_t> counted;
    solver::BreadthFirst(BruteDepth, ~0ull, 2, folding, [&](int, const solver::Layer& l) {
      std::uint64_t positions = 0;
      for (const std::uint64_t n : l)
        positions += folding == solver::Folding::Renamings
                         ? solver::Renamings
                         : solver::Renamings * solver::ImagesOf(solver::FromCanonicalNumber(n));
      counted.push_back(positions);
    });
    EXPECT_EQ(counted, plain) << (folding == solver::Folding::Renamings ? "renamings" : "all symmetries");
  }

  solver::Perimeter perimeter;
  solver::BuildPerimeter(BruteDepth, 2, &perimeter);
  for (const solver::Position& p : near.positions)
    ASSERT_EQ(perimeter.DistanceOf(solver::Encode(p)), near.dist.at(Key(p)));
  // One layer further out is outside.
  int outside = 0;
  for (const solver::Position& p : near.positions)
    if (near.dist.at(Key(p)) == BruteDepth)
      for (int m = 0; m < solver::MoveCount; ++m) {
        const solver::Position q = solver::Apply(p, static_cast<solver::Move>(m));
        if (near.dist.count(Key(q))) continue;
        ASSERT_EQ(perimeter.DistanceOf(solver::Encode(q)), -1);
        ++outside;
      }
  EXPECT_GT(outside, 0);
}

// The pair bound never exceeds the distance and is 0 on solved positions.
TEST(Search, PairBoundIsAdmissible) {
  const solver::PairTable& t = TestPairTable();
  const Near& near = NearSolved();
  int exact = 0;
  for (const solver::Position& p : near.positions) {
    const int d = near.dist.at(Key(p));
    const int h = solver::PairBound(t, solver::Encode(p));
    ASSERT_LE(h, d);
    if (d == 0) {
      ASSERT_EQ(h, 0);
    }
    if (h == d) ++exact;
  }
  EXPECT_GT(exact, 0);
}

// The bound of the search's last iteration, from its progress lines
// ("depth N: ..."), -1 when it printed none.
int LastIteration(const std::string& progress) {
  int last = -1;
  for (std::size_t at = progress.find("depth "); at != std::string::npos; at = progress.find("depth ", at + 1))
    last = std::atoi(progress.c_str() + at + 6);
  return last;
}

// With a perimeter of depth 1 the search has to find each way itself: its
// length is the distance, and the moves end solved. Every position within
// four moves, and beyond that one of each set of colour renamings (they
// share their distance and bounds). From five moves on, the last iteration
// is the one whose bound is the distance: a bound test off by one would
// still answer right, after a whole extra iteration.
TEST(Search, OptimalLengthIsTheDistance) {
  const solver::Tables tables = TestTables(1);
  const Near& near = NearSolved();
  std::unordered_set<std::uint64_t> seen;
  for (const solver::Position& p : near.positions) {
    const int d = near.dist.at(Key(p));
    if (d > 4 && !seen.insert(solver::CanonicalNumber(solver::Encode(p))).second) continue;
    const int bound = solver::LowerBound(tables, solver::Encode(p));
    ASSERT_LE(bound, d);
    solver::Solution s;
    if (d >= 5) {
      testing::internal::CaptureStderr();
      const bool found = solver::SearchOptimal(tables, solver::Encode(p), true, &s, nullptr, 1);
      const std::string progress = testing::internal::GetCapturedStderr();
      ASSERT_TRUE(found);
      ASSERT_EQ(LastIteration(progress), d) << progress;
    } else {
      ASSERT_TRUE(solver::SearchOptimal(tables, solver::Encode(p), false, &s, nullptr, 1));
    }
    ASSERT_EQ(s.length, d);
    solver::Position q = p;
    for (int i = 0; i < s.length; ++i) q = solver::Apply(q, s.moves[i]);
    ASSERT_TRUE(solver::IsSolved(q));
  }
}

}  // namespace
}  // namespace solvertest
