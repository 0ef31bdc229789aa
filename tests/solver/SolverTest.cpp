// SolverTest.cpp: the solver's entry points on positions the program's own
// moves made: each solution, played with the program's move functions, ends
// solved, and the quick one is never shorter than the optimal one.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "moves/ProgramDrum.h"
#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "solver/Solver.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

using solver::Move;

// The entry points with the shared tables, their perimeter kept small so
// the test process builds it in a moment.
solver::SolveOptions TestOptions() {
  solver::SolveOptions options;
  options.cacheFolder = TestCacheFolder().c_str();
  options.perimeterDepth = 12;
  return options;
}

// Plays the solution on the program's state; true when the program then
// calls the drum solved, and not before the last move.
bool ProgramEndsSolved(const solver::Solution& s) {
  for (int i = 0; i < s.length; ++i) {
    if (IsSolved() == 1) return false;
    moves::ApplyProgramMove(s.moves[i]);
  }
  return IsSolved() == 1;
}

TEST(Solver, SolutionsPlayedByTheProgramEndSolved) {
  const solver::SolveOptions options = TestOptions();
  std::mt19937 random(21);
  for (int round = 0; round < 12; ++round) {
    const int walk = 10 + 2 * round;
    moves::ResetProgramDrum();
    for (int i = 0; i < walk; ++i) moves::ApplyProgramMove(static_cast<Move>(random() % solver::MoveCount));
    const solver::Position p = moves::ProgramPosition();
    const int raisedBefore = columnsRaised;
    int ballSlotBefore[BallCount];
    std::memcpy(ballSlotBefore, ballSlot, sizeof ballSlot);

    char error[200] = "";
    solver::Solution optimal, fast;
    ASSERT_TRUE(solver::SolveOptimal(p, options, &optimal, error, sizeof error)) << error;
    EXPECT_LE(optimal.length, walk);
    EXPECT_TRUE(ProgramEndsSolved(optimal)) << "walk " << walk;

    std::memcpy(ballSlot, ballSlotBefore, sizeof ballSlot);
    columnsRaised = static_cast<unsigned char>(raisedBefore);
    ASSERT_TRUE(solver::SolveFast(p, options, &fast, error, sizeof error)) << error;
    EXPECT_GE(fast.length, optimal.length);
    EXPECT_TRUE(ProgramEndsSolved(fast)) << "walk " << walk;
  }
  moves::ResetProgramDrum();
}

TEST(Solver, ImpossiblePositionIsRefusedWithAReason) {
  const solver::SolveOptions options = TestOptions();
  solver::Position p = solver::StartPosition();
  p.slot[1] = solver::Empty;  // an empty ring slot
  char error[200] = "";
  solver::Solution s;
  EXPECT_FALSE(solver::SolveOptimal(p, options, &s, error, sizeof error));
  EXPECT_STRNE(error, "");
  EXPECT_EQ(s.length, 0);
  error[0] = 0;
  EXPECT_FALSE(solver::SolveFast(p, options, &s, error, sizeof error));
  EXPECT_STRNE(error, "");
}

TEST(Solver, SolvedPositionNeedsNoMoves) {
  const solver::SolveOptions options = TestOptions();
  char error[200] = "";
  solver::Solution s;
  for (Move first : {Move::Lower, Move::UpperBack}) {
    // A solved layout other than the start: both rings turned one column.
    const solver::Position p = solver::Apply(solver::Apply(solver::StartPosition(), first),
                                             first == Move::Lower ? Move::Upper : Move::LowerBack);
    ASSERT_TRUE(solver::IsSolved(p));
    ASSERT_TRUE(solver::SolveOptimal(p, options, &s, error, sizeof error)) << error;
    EXPECT_EQ(s.length, 0);
  }
}

}  // namespace
}  // namespace solvertest
