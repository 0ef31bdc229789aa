// ProgramDrum.h: the bridge between the running program and the solver: the
// program's drum read as a solver position, and a solver move made through
// the program's own move functions, as one ball drag makes it.
#pragma once

#include "solver/Position.h"

namespace moves {

// Whether the long columns are raised, read as the program's own moves read
// columnsRaised (1 raised, 0 lowered: the only values they give it).
bool ProgramColumnsRaised();

// slot[s] = colour of the ball whose ballSlot is s (its shape's faceColour),
// Empty elsewhere; raised = ProgramColumnsRaised().
solver::Position ProgramPosition();

bool SamePosition(const solver::Position& a, const solver::Position& b);

// The move as a ball drag makes it (BallDragMove): a turn back is four turns,
// a slide the shift toward the other end. The view is rebuilt as after a
// drag; the solved state and the Shuffle button are left to the caller.
void ApplyProgramMove(solver::Move move);

// Puts the balls back in the program's starting layout, columns raised,
// with the view rebuilt: the drum the program starts with.
void ResetProgramDrum();

}  // namespace moves
