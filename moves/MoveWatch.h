// MoveWatch.h: recognising the player's moves from the program's state. A
// move is one ball drag that changed the drum: the drum seen at one idle
// call is one solver move from the drum seen at the last, and the player's
// input between them moved the stylus (the program turns a ring or slides
// the columns only on a stylus move of a ball drag). Any other change of the
// drum (New > Shuffle, the Shuffle button) starts a new game's history; view
// turns, menus and dialogs leave the drum as it was and are not moves.
#pragma once

#include "moves/History.h"
#include "platform/Device.h"

namespace moves {

// The history of the game being played.
History& GameHistory();

// Each input event of the player's, as the host pushes it (before the
// program has handled it).
void WatchInput(const device::InputEvent& event);

// True when input has been pushed that the program has not handled yet
// (pushed since the last Look).
bool InputPending();

// Called when the program has handled all input pushed so far (at the
// device's idle): reads the drum and updates the history. The first call
// starts the history from the drum the program shows.
void Look();

// A drag of the move layer's own has just moved the drum to p, and the
// history has been brought up to date for it: p is the drum seen.
void SeenAfterAction(const solver::Position& p);

}  // namespace moves
