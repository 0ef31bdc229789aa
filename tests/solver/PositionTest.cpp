// PositionTest.cpp: the solver's moves and solved test against the
// program's own over long random play, and the validity check.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "moves/ProgramDrum.h"
#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"

namespace solvertest {
namespace {

using solver::Move;
using solver::Position;

TEST(Position, StartIsTheProgramsStartingLayout) {
  moves::ResetProgramDrum();
  EXPECT_TRUE(moves::SamePosition(solver::StartPosition(), moves::ProgramPosition()));
  EXPECT_TRUE(solver::IsSolved(solver::StartPosition()));
}

// Every move, from raised and lowered positions alike, remaps exactly as the
// program's functions do, and the solved tests agree all along.
TEST(Position, MovesAndSolvedTestFollowTheProgram) {
  moves::ResetProgramDrum();
  Position p = solver::StartPosition();
  std::mt19937 random(7);
  int solvedSeen = 0;
  for (int step = 0; step < 20000; ++step) {
    const Move m = static_cast<Move>(random() % solver::MoveCount);
    p = solver::Apply(p, m);
    moves::ApplyProgramMove(m);
    ASSERT_TRUE(moves::SamePosition(p, moves::ProgramPosition())) << "step " << step;
    ASSERT_EQ(solver::IsSolved(p), IsSolved() == 1) << "step " << step;
    ASSERT_TRUE(solver::IsValid(p));
    if (solver::IsSolved(p)) ++solvedSeen;
    if (step % 7 == 6) {
      // Back to the start now and then, and through solved layouts.
      moves::ResetProgramDrum();
      p = solver::StartPosition();
      const Move solvedWalk[] = {Move::Upper, Move::Lower, Move::Slide, Move::Slide, Move::UpperBack};
      for (Move w : solvedWalk) {
        p = solver::Apply(p, w);
        moves::ApplyProgramMove(w);
        ASSERT_TRUE(moves::SamePosition(p, moves::ProgramPosition()));
        ASSERT_EQ(solver::IsSolved(p), IsSolved() == 1);
        if (solver::IsSolved(p)) ++solvedSeen;
      }
    }
  }
  EXPECT_GT(solvedSeen, 0);
}

TEST(Position, BackMovesUndoForwardMovesAndSlideUndoesItself) {
  Position p = solver::StartPosition();
  std::mt19937 random(3);
  for (int i = 0; i < 50; ++i) p = solver::Apply(p, static_cast<Move>(random() % solver::MoveCount));
  const std::pair<Move, Move> inverse[] = {{Move::Upper, Move::UpperBack},
                                           {Move::UpperBack, Move::Upper},
                                           {Move::Lower, Move::LowerBack},
                                           {Move::LowerBack, Move::Lower},
                                           {Move::Slide, Move::Slide}};
  for (auto [m, back] : inverse)
    EXPECT_TRUE(moves::SamePosition(solver::Apply(solver::Apply(p, m), back), p)) << solver::MoveName(m);
}

TEST(Position, MoveNames) {
  const char* names[] = {"U", "U'", "L", "L'", "S"};
  for (int m = 0; m < solver::MoveCount; ++m) EXPECT_STREQ(solver::MoveName(static_cast<Move>(m)), names[m]);
}

struct ValidityCase {
  const char* name;
  int slot;            // slot to change, -1 none
  signed char colour;  // its new content
  int swapWith;        // or a slot to swap it with, -1 none
  bool raised;
  bool valid;
};

TEST(Position, ValidityCheck) {
  const ValidityCase cases[] = {
      {"starting layout", -1, 0, -1, true, true},
      {"starting layout said lowered", -1, 0, -1, false, false},
      {"a fifth red", 6, 0, -1, true, false},
      {"a colour out of range", 6, 6, -1, true, false},
      {"an empty ring slot", 1, solver::Empty, -1, true, false},
      {"a ball in an empty end slot", 5, 5, -1, true, false},
      {"a spare missing: four empty slots", 0, solver::Empty, -1, true, false},
      {"a spare and a ring ball swapped", 0, 0, 1, true, true},
      {"the empty slot swapped into the ring", 5, 0, 4, true, false},
  };
  for (const ValidityCase& c : cases) {
    Position p = solver::StartPosition();
    p.raised = c.raised;
    if (c.swapWith >= 0) std::swap(p.slot[c.slot], p.slot[c.swapWith]);
    else if (c.slot >= 0) p.slot[c.slot] = c.colour;
    EXPECT_EQ(solver::IsValid(p), c.valid) << c.name;
  }
  // The lowered form of the start is valid.
  EXPECT_TRUE(solver::IsValid(solver::Apply(solver::StartPosition(), Move::Slide)));
}

}  // namespace
}  // namespace solvertest
