// ActionRules.h: when the move layer's actions can reach the drum, and what
// the player's input means for an action under way.
#pragma once

#include "platform/Device.h"
#include "platform/host/actions/PlayerActions.h"
#include "solver/Position.h"

namespace moves {

// The game in front, nothing held: where a drag can reach the drum. False
// with why ("a dialog is open").
bool GameAtRest(const char** why);

// Whether kind can begin in the state the program and the history are in;
// when not, why.
bool CanBegin(host::PlayerAction kind, const char** why);

// Why no drag can make move in this view.
const char* NoPressWhy(solver::Move move);

// Input that stops an action under way: the stylus and a key pressed. Not a
// key let go or a lone Shift, Ctrl or Alt (the player lets go of the chord
// that asked for the action), nor the window's focus coming or going.
bool StopsAnAction(const device::InputEvent& event);

// Actions written to the session log as their word, whose drags a replay of
// the word plays again (the same drags in the same state).
bool LoggedAsWord(host::PlayerAction kind);

// Actions whose drags follow each other at once, without Solve's pace, and
// which the player's input does not stop half-way (an undo of a restart,
// a puzzle's set-up): played whole or refused.
bool PlayedWhole(host::PlayerAction kind);

}  // namespace moves
