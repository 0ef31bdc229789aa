// ProgramDrum.cpp: reads the drum from ballSlot, the balls' shapes and
// columnsRaised.
#include "solver/cli/ProgramDrum.h"

#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

namespace solvecli {

// Builds a solver position from the program's balls. All slots start out Empty because the loop
// runs over balls and so never visits a slot without one.
solver::Position ProgramPosition() {
  solver::Position p{};
  for (int s = 0; s < solver::SlotCount; ++s) p.slot[s] = solver::Empty;
  for (int ball = 0; ball < BallCount; ++ball) p.slot[ballSlot[ball]] = static_cast<signed char>(shapes[ball].faceColour);
  p.raised = columnsRaised != 0;
  return p;
}

// Compares colours, not balls: two red balls swapped still match.
bool SamePosition(const solver::Position& a, const solver::Position& b) {
  if (a.raised != b.raised) return false;
  for (int s = 0; s < solver::SlotCount; ++s)
    if (a.slot[s] != b.slot[s]) return false;
  return true;
}

}  // namespace solvecli
