// MoveLayer.cpp: the player actions' side of the move layer.
#include "moves/MoveLayer.h"

#include "platform/host/actions/PlayerActions.h"

namespace moves {

namespace {

constexpr const char* NotYet = "not built yet";

bool Available(host::PlayerAction, const char** why) {
  *why = NotYet;
  return false;
}

bool Perform(host::PlayerAction, const char** why) {
  *why = NotYet;
  return false;
}

host::ActionStep Idle(unsigned long) { return {false, -1}; }

void PlayerInput(const device::InputEvent&) {}

const host::PlayerActionLayer layer{Available, Perform, Idle, PlayerInput};

}  // namespace

void InstallMoveLayer() { host::SetPlayerActionLayer(&layer); }

}  // namespace moves
