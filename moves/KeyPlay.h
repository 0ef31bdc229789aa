// KeyPlay.h: the keys' moves inside the move layer. MoveLayer.cpp runs them
// from its idle call and keeps its own actions from starting while one is
// being played; KeyPlay.cpp plays them. One drag a key, chosen in the view
// shown when it is played.
#pragma once

#include "platform/host/actions/PlayerActions.h"

namespace moves {

// ---- KeyPlay.cpp, for MoveLayer.cpp ----
// Registers the keys' side of the layer with the hosts.
void InstallKeyPlay();
bool KeyMoveUnderWay();
// The idle call while KeyMoveUnderWay.
host::ActionStep KeyMoveIdle(unsigned long nowMs);

// ---- MoveLayer.cpp, for KeyPlay.cpp ----
// The game in front with nothing held, where a drag reaches the drum; when
// not, *why says why.
bool ProgramAtRest(const char** why);
// An undo, redo, hint or solve under way, and stopping it after its drag.
bool ActionUnderWay();
void StopActionUnderWay();

}  // namespace moves
