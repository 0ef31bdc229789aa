// MoveWatch.cpp: compares the drum at each look with the last one.
#include "moves/MoveWatch.h"

#include "moves/MoveNews.h"
#include "moves/ProgramDrum.h"

namespace moves {

namespace {

History history;
solver::Position seen;
bool started;
bool strokeSinceLook;  // a stylus move was pushed since the last look
bool pending;

// The move that takes a to b, if one does.
bool OneMoveApart(const solver::Position& a, const solver::Position& b, solver::Move* move) {
  for (int m = 0; m < solver::MoveCount; ++m)
    if (SamePosition(solver::Apply(a, static_cast<solver::Move>(m)), b)) {
      *move = static_cast<solver::Move>(m);
      return true;
    }
  return false;
}

}  // namespace

History& GameHistory() { return history; }

void WatchInput(const device::InputEvent& event) {
  pending = true;
  if (event.kind == device::InputKind::StylusMove) strokeSinceLook = true;
}

bool InputPending() { return pending; }

void Look() {
  const solver::Position now = ProgramPosition();
  const bool stroke = strokeSinceLook;
  strokeSinceLook = false;
  pending = false;
  if (!started) {
    started = true;
    StartHistory(&history, now);
    seen = now;
    return;
  }
  if (SamePosition(now, seen)) return;
  solver::Move move;
  if (stroke && SamePosition(seen, history.now) && OneMoveApart(seen, now, &move)) RecordMove(&history, move);
  else StartHistory(&history, now);
  NoteDrumChange(seen, now);
  seen = now;
}

void SeenAfterAction(const solver::Position& p) {
  NoteDrumChange(seen, p);
  seen = p;
  strokeSinceLook = false;
}

}  // namespace moves
