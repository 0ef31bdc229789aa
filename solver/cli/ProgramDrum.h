// ProgramDrum.h: the drum as the running program holds it, read from the
// program's own state, for a solver that links the program.
#pragma once

#include "solver/Position.h"

namespace solvecli {

// slot[s] = colour of the ball whose ballSlot is s (its shape's faceColour),
// Empty elsewhere; raised = columnsRaised.
solver::Position ProgramPosition();

bool SamePosition(const solver::Position& a, const solver::Position& b);

}  // namespace solvecli
