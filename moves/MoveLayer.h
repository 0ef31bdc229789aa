// MoveLayer.h: the move layer as the hosts reach it: undo, redo, hint and
// solve as player actions (platform/host/actions/PlayerActions.h), each
// played as ball drags through the device.
#pragma once

namespace moves {

// Registers the layer with the hosts. Called by an executable's entry
// before host::Main.
void InstallMoveLayer();

}  // namespace moves
