// BeamReachTest.cpp: how far a beam walks and what it keeps. A beam allowed
// at most L moves walks L less the perimeter's depth before it must meet the
// perimeter: it finds an answer of the optimal length L, and none when L is
// one short of it (a step more of walking would give one longer than L).
#include <gtest/gtest.h>

#include <random>

#include "solver/Beam.h"
#include "solver/Search.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

// A walk that never takes back its last move, nor slides twice running.
solver::Position RandomWalk(std::mt19937& random, int length) {
  using solver::Move;
  solver::Position p = solver::StartPosition();
  Move last = Move::Slide;
  for (int i = 0; i < length; ++i) {
    Move m;
    do m = static_cast<Move>(random() % solver::MoveCount);
    while (i > 0 &&
           (m == last
                ? m == Move::Slide
                : (m == Move::Upper && last == Move::UpperBack) || (m == Move::UpperBack && last == Move::Upper) ||
                      (m == Move::Lower && last == Move::LowerBack) || (m == Move::LowerBack && last == Move::Lower)));
    p = solver::Apply(p, m);
    last = m;
  }
  return p;
}

bool Solves(solver::Position p, const solver::Solution& s) {
  for (int i = 0; i < s.length; ++i) p = solver::Apply(p, s.moves[i]);
  return solver::IsSolved(p);
}

// Positions two to four moves outside the perimeter of 7, and a beam wide
// enough to hold every position of the walk it may make.
TEST(BeamReach, AWideBeamAnswersWithinItsLongestAndNoShorter) {
  const solver::Tables tables = TestTables(7);
  std::mt19937 random(21);
  int tried = 0;
  for (int found = 0; found < 4 && tried < 200; ++tried) {
    const solver::Position p = RandomWalk(random, 9 + tried % 6);
    const solver::Code c = solver::Encode(p);
    solver::Solution optimal;
    ASSERT_TRUE(solver::SearchOptimal(tables, c, false, &optimal, nullptr, 2));
    if (optimal.length < 9 || optimal.length > 11) continue;
    ++found;
    SCOPED_TRACE("a position " + std::to_string(optimal.length) + " moves from solved");
    solver::Solution s;
    ASSERT_TRUE(solver::SearchBeam(tables, c, {20000, optimal.length}, &s, 2));
    EXPECT_EQ(s.length, optimal.length);
    EXPECT_TRUE(Solves(p, s));
    solver::Solution none;
    EXPECT_FALSE(solver::SearchBeam(tables, c, {20000, optimal.length - 1}, &none, 2)) << none.length << " moves";
  }
  EXPECT_LT(tried, 200) << "too few positions at 9 to 11 moves";
}

}  // namespace
}  // namespace solvertest
