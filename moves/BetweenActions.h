// BetweenActions.h: what the move layer does at an idle call with no action
// under way: the history and the puzzle's progress brought up to date, the
// puzzle's time logged when due, and the shortest solution worked out for a
// solved notice. Also the moves a restart or a puzzle's set-up plays.
#pragma once

#include "moves/History.h"
#include "platform/host/actions/PlayerActions.h"

namespace moves {

host::ActionStep BetweenActions(unsigned long nowMs);

// The solver is wanted for the player (a hint): a shortest solution being
// worked out for a notice is dropped, and the notice goes without it.
void DropShortest();

// Fills sequence with the moves of a restart (back along the moves since the
// start) or of puzzle number (Daily: of the date number); returns how many.
int SequenceOf(host::PlayerAction kind, long number, const History& history, solver::Move* sequence);

}  // namespace moves
