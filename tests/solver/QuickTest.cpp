// QuickTest.cpp: the quick answer's beams, on the tests' small perimeter so
// that the beams have to walk well outside it: every answer solves, none is
// shorter than the optimal one, the beams answer each position themselves
// (the optimal search behind them is never needed), and a beam's answer
// does not depend on how many threads share its steps. And the crew of
// threads the beams share their steps with.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <vector>

#include "solver/Beam.h"
#include "solver/BeamChildren.h"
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

// The answer does not depend on the number of threads, nor on whether the
// steps' children were put in order by sorting or by counting their scores.
TEST(Quick, BeamAnswerIsTheSameOnAnyNumberOfThreadsAndEitherOrdering) {
  const solver::Tables tables = TestTables(7);
  std::mt19937 random(8);
  struct Way {
    int threads, countedFrom;
  };
  constexpr Way Ways[] = {{1, 1 << 30}, {4, 1 << 30}, {1, 0}, {4, 0}, {3, solver::CountedFrom}};
  for (int round = 0; round < 4; ++round) {
    const solver::Position p = Walk(random, 36);
    // Wide enough that a step has more children than CountedFrom.
    const solver::BeamShape shape{round == 0 ? 300 : 3000, 0};
    solver::Solution first;
    const bool answered =
        solver::SearchBeam(tables, solver::Encode(p), shape, &first, Ways[0].threads, Ways[0].countedFrom);
    for (const Way& way : Ways) {
      solver::Solution s;
      ASSERT_EQ(solver::SearchBeam(tables, solver::Encode(p), shape, &s, way.threads, way.countedFrom), answered);
      ASSERT_EQ(s.length, first.length) << "round " << round << ", " << way.threads << " threads";
      for (int i = 0; i < s.length; ++i)
        ASSERT_EQ(s.moves[i], first.moves[i])
            << "round " << round << ", move " << i << ", " << way.threads << " threads";
    }
  }
}

// A step's best children in the order of their numbers (score, then parent,
// then step), whether selected and sorted on one thread or counted on
// several, with many ties of score across the runs of positions.
TEST(Quick, RankingPutsTheBestChildrenInTheOrderOfTheirNumbers) {
  using solver::Child;
  constexpr int PerPosition = 25;
  std::mt19937 random(3);
  for (const int positions : {9, 700, 3000}) {
    std::vector<Child> slots(static_cast<std::size_t>(positions) * PerPosition);
    std::vector<int> counts(positions);
    std::vector<Child> all;
    for (int i = 0; i < positions; ++i) {
      counts[i] = static_cast<int>(random() % (PerPosition + 1));
      for (int k = 0; k < counts[i]; ++k) {
        const int pick = static_cast<int>(random() % 20);
        const int score = pick == 0   ? solver::InsideScore + static_cast<int>(random() % (solver::MaxSolution + 1))
                          : pick == 1 ? solver::ChildRanking::LastOrderedScore
                                      : 100 + static_cast<int>(random() % 8);
        const Child c = solver::ChildOf(score, i, k);
        slots[static_cast<std::size_t>(i) * PerPosition + k] = c;
        all.push_back(c);
      }
    }
    std::sort(all.begin(), all.end());
    const int total = static_cast<int>(all.size());
    struct Way {
      int threads, countedFrom;
    };
    for (const int keep : {1, total / 3, total})
      for (const Way way : {Way{1, 1 << 30}, Way{4, 1 << 30}, Way{1, 0}, Way{4, 0}}) {
        solver::Crew crew(way.threads);
        solver::ChildRanking ranking;
        std::vector<Child> got(keep, ~Child{0});
        ranking.Rank(crew, slots.data(), PerPosition, counts, total, keep, way.countedFrom, 2,
                     [&](int at, Child c) { got[at] = c; });
        EXPECT_TRUE(std::equal(got.begin(), got.end(), all.begin()))
            << positions << " positions, keep " << keep << ", " << way.threads << " threads, "
            << (way.countedFrom == 0 ? "counted" : "sorted");
      }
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
  EXPECT_THROW(crew.Run(crew.Size(),
                        [&](int share) {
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
