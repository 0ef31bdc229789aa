// ProgramDrum.cpp: reads the drum from ballSlot, the balls' shapes and
// columnsRaised; moves it with the program's ring turns and column shifts.
#include "moves/ProgramDrum.h"

#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

namespace moves {

bool ProgramColumnsRaised() { return columnsRaised == 1; }

solver::Position ProgramPosition() {
  solver::Position p{};
  for (int s = 0; s < solver::SlotCount; ++s) p.slot[s] = solver::Empty;
  for (int ball = 0; ball < BallCount; ++ball)
    p.slot[ballSlot[ball]] = static_cast<signed char>(shapes[ball].faceColour);
  p.raised = ProgramColumnsRaised();
  return p;
}

bool SamePosition(const solver::Position& a, const solver::Position& b) {
  if (a.raised != b.raised) return false;
  for (int s = 0; s < solver::SlotCount; ++s)
    if (a.slot[s] != b.slot[s]) return false;
  return true;
}

void ApplyProgramMove(solver::Move move) {
  switch (move) {
    case solver::Move::Upper: RotateUpperRing(puzzleGame); break;
    case solver::Move::UpperBack:
      for (int i = 0; i < 4; ++i) RotateUpperRing(puzzleGame);
      break;
    case solver::Move::Lower: RotateLowerRing(puzzleGame); break;
    case solver::Move::LowerBack:
      for (int i = 0; i < 4; ++i) RotateLowerRing(puzzleGame);
      break;
    case solver::Move::Slide:
      if (ProgramColumnsRaised()) ShiftColumnsDown(puzzleGame);
      else ShiftColumnsUp(puzzleGame);
      break;
  }
}

void ResetProgramDrum() {
  // The slots BuildModel gives the balls: every slot but the three end
  // slots the raised columns leave free (5, 15 and 21).
  static const int Start[BallCount] = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};
  for (int ball = 0; ball < BallCount; ++ball) ballSlot[ball] = Start[ball];
  // Already raised, the shift moves no ball: it places them and rebuilds.
  columnsRaised = 1;
  ShiftColumnsUp(puzzleGame);
}

}  // namespace moves
