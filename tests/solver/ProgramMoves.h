// ProgramMoves.h: the program's own puzzle state seen as a solver position,
// and the solver's moves played through the program's move functions.
#pragma once

#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"
#include "solver/Position.h"

namespace solvertest {

// slot[s] = colour of the ball whose ballSlot is s; raised = columnsRaised.
inline solver::Position ProgramPosition() {
  solver::Position p{};
  for (int s = 0; s < solver::SlotCount; ++s) p.slot[s] = solver::Empty;
  for (int ball = 0; ball < BallCount; ++ball) p.slot[ballSlot[ball]] = shapes[ball].faceColour;
  p.raised = columnsRaised == 1;
  return p;
}

// One drag's move as the program makes it: a reverse turn is four turns.
inline void ProgramMove(solver::Move m) {
  switch (m) {
    case solver::Move::Upper: RotateUpperRing(puzzleGame); break;
    case solver::Move::UpperBack:
      for (int i = 0; i < 4; ++i) RotateUpperRing(puzzleGame);
      break;
    case solver::Move::Lower: RotateLowerRing(puzzleGame); break;
    case solver::Move::LowerBack:
      for (int i = 0; i < 4; ++i) RotateLowerRing(puzzleGame);
      break;
    case solver::Move::Slide: ToggleColumns(puzzleGame); break;
  }
}

// Puts the program's state into the starting layout again.
inline void ProgramReset() {
  static const int Start[BallCount] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12,
                                       13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};
  for (int ball = 0; ball < BallCount; ++ball) ballSlot[ball] = Start[ball];
  columnsRaised = 1;
}

inline bool SamePosition(const solver::Position& a, const solver::Position& b) {
  if (a.raised != b.raised) return false;
  for (int s = 0; s < solver::SlotCount; ++s)
    if (a.slot[s] != b.slot[s]) return false;
  return true;
}

}  // namespace solvertest
