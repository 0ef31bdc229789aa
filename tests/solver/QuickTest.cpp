// QuickTest.cpp: the quick answer's beams, on the tests' small perimeter so
// that the beams have to walk well outside it: every answer solves, none is
// shorter than the optimal one, the beams answer each position themselves
// (the optimal search behind them is never needed), and a beam's answer
// does not depend on how many threads share its steps. And the crew of
// threads the beams share their steps with.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>

#include "solver/Beam.h"
#include "solver/Search.h"
#include "solver/Threads.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

// A random walk that never takes back its last move, so that its length is
// near the distance it reaches.
solver::Position Walk(std::mt19937& random, int length) {
  using solver::Move;
  solver::Position p = solver::StartPosition();
  Move last = Move::Slide;
  for (int i = 0; i < length; ++i) {
    Move m;
    do m = static_cast<Move>(random() % solver::MoveCount);
    while (i > 0 && (m == last ? m == Move::Slide
                               : (m == Move::Upper && last == Move::UpperBack) ||
                                     (m == Move::UpperBack && last == Move::Upper) ||
                                     (m == Move::Lower && last == Move::LowerBack) ||
                                     (m == Move::LowerBack && last == Move::Lower)));
    p = solver::Apply(p, m);
    last = m;
  }
  return p;
}

bool Solves(solver::Position p, const solver::Solution& s) {
  for (int i = 0; i < s.length; ++i) p = solver::Apply(p, s.moves[i]);
  return solver::IsSolved(p);
}

// Walks of 22 to 40 moves: 12 to 25 from solved, far outside the
// perimeter of 7.
TEST(Quick, BeamsAnswerEveryPositionNeverBelowOptimal) {
  const solver::Tables tables = TestTables(7);
  std::mt19937 random(5);
  for (int round = 0; round < 10; ++round) {
    const solver::Position p = Walk(random, 22 + 2 * round);
    const solver::Code c = solver::Encode(p);
    solver::Solution quick, optimal;
    ASSERT_TRUE(solver::SearchQuick(tables, c, &quick, 2)) << "round " << round;
    ASSERT_TRUE(Solves(p, quick)) << "round " << round;
    ASSERT_TRUE(solver::SearchOptimal(tables, c, false, &optimal, nullptr, 2));
    EXPECT_GE(quick.length, optimal.length) << "round " << round;
  }
}

TEST(Quick, BeamAnswerIsTheSameOnAnyNumberOfThreads) {
  const solver::Tables tables = TestTables(7);
  std::mt19937 random(8);
  for (int round = 0; round < 3; ++round) {
    solver::Position p = solver::StartPosition();
    for (int i = 0; i < 24; ++i) p = solver::Apply(p, static_cast<solver::Move>(random() % solver::MoveCount));
    solver::Solution one, four;
    const bool a = solver::SearchBeam(tables, solver::Encode(p), {300, 0}, &one, 1);
    const bool b = solver::SearchBeam(tables, solver::Encode(p), {300, 0}, &four, 4);
    ASSERT_EQ(a, b);
    ASSERT_EQ(one.length, four.length);
    for (int i = 0; i < one.length; ++i) ASSERT_EQ(one.moves[i], four.moves[i]) << "move " << i;
  }
}

// A beam too narrow and too short to reach the perimeter says so, with no
// moves, instead of answering wrongly.
TEST(Quick, BeamThatCannotReachThePerimeterMisses) {
  const solver::Tables tables = TestTables(3);
  solver::Position p = solver::StartPosition();
  std::mt19937 random(2);
  for (int i = 0; i < 30; ++i) p = solver::Apply(p, static_cast<solver::Move>(random() % solver::MoveCount));
  ASSERT_GT(solver::LowerBound(tables, solver::Encode(p)), 8);
  solver::Solution s;
  EXPECT_FALSE(solver::SearchBeam(tables, solver::Encode(p), {1, 4}, &s, 1));
}

TEST(Crew, RunsEveryShareOfEachRoundOnceAndCarriesBackWhatOneThrows) {
  solver::Crew crew(4);
  ASSERT_GE(crew.Size(), 1);
  // Rounds of every size in turn, many of them short, so that a member that
  // missed a round or took a later round's size for its own would run a
  // share twice or not at all.
  for (int round = 1; round <= 2000; ++round) {
    const int shares = 1 + round % crew.Size();
    std::atomic<int> runs[solver::Crew::MostThreads] = {};
    crew.Run(shares, [&](int share) { ++runs[share]; });
    for (int share = 0; share < crew.Size(); ++share)
      ASSERT_EQ(runs[share].load(), share < shares ? 1 : 0) << "round " << round << ", share " << share;
  }
  EXPECT_THROW(crew.Run(crew.Size(), [&](int share) {
    if (share == crew.Size() - 1) throw std::runtime_error("share failed");
  }),
               std::runtime_error);
  // The crew still works after a share threw.
  std::atomic<int> done{0};
  crew.Run(crew.Size(), [&](int) { ++done; });
  EXPECT_EQ(done.load(), crew.Size());
}

}  // namespace
}  // namespace solvertest
