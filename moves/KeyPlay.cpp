// KeyPlay.cpp: a key's move played as one drag through the device, like a
// hint's: the press, one move to the end, the release, one input event an
// idle call, pushed as plain input so that a log or a recording keeps the
// drag itself. Ball drags travel the way the key says on screen, and the
// program's gestures read them as the move they make in this view (upside
// down a drag to the left turns the ring the other way); each is checked
// after it is played and goes into the history as a move. The arrows' drags
// start beside the drum and turn the view a step; they are no moves.
#include "moves/KeyPlay.h"

#include "moves/DragChoice.h"
#include "moves/MoveWatch.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "platform/host/actions/KeyMoves.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"

namespace moves {

namespace {

using host::KeyMove;

// Ball drags: far enough for the drag threshold (144 > 30 squared pixels).
constexpr int BallTravel = 12;
// The view turns one degree a pixel: a step of this many degrees.
constexpr int ViewStep = 15;

struct Play {
  bool active;
  bool started;  // the drag is chosen and being pushed
  KeyMove key;
  bool ballMove;
  solver::Move move;  // a ball drag's
  solver::Position expected;
  Drag drag;
  int pushed;  // input events pushed so far, of 3
};
Play play;

bool UpsideDown() { return puzzleGame.viewPitch > 90 && puzzleGame.viewPitch < 270; }

// What the key plays in the program's present state and view: false, with
// *why, when it cannot be played here.
bool Choose(KeyMove key, Play* p, const char** why) {
  p->ballMove = true;
  switch (key) {
    case KeyMove::UpperLeft:
    case KeyMove::UpperRight:
    case KeyMove::LowerLeft:
    case KeyMove::LowerRight: {
      const bool upper = key == KeyMove::UpperLeft || key == KeyMove::UpperRight;
      const bool left = key == KeyMove::UpperLeft || key == KeyMove::LowerLeft;
      // A drag to the left turns a ring once (A->B->...); upside down, the
      // other way.
      const bool once = left != UpsideDown();
      p->move = upper ? (once ? solver::Move::Upper : solver::Move::UpperBack)
                      : (once ? solver::Move::Lower : solver::Move::LowerBack);
      if (ChooseBallDrag(upper ? 1 : 2, left ? -BallTravel : BallTravel, 0, &p->drag)) return true;
      *why = upper ? "no ball of the upper ring can be pressed in this view: turn the view"
                   : "no ball of the lower ring can be pressed in this view: turn the view";
      return false;
    }
    case KeyMove::ColumnsUp:
    case KeyMove::ColumnsDown: {
      const bool up = key == KeyMove::ColumnsUp;
      // A drag up the screen raises the columns; upside down it lowers them.
      const bool raises = up != UpsideDown();
      if (raises == (ProgramColumnsRaised() != 0)) {
        *why = up ? "the long columns are as far up as they go" : "the long columns are as far down as they go";
        return false;
      }
      p->move = solver::Move::Slide;
      if (ChooseBallDrag(0, 0, up ? -BallTravel : BallTravel, &p->drag)) return true;
      *why = "no ball can be pressed in this view: turn the view";
      return false;
    }
    case KeyMove::ViewLeft:
    case KeyMove::ViewRight:
    case KeyMove::ViewUp:
    case KeyMove::ViewDown: {
      p->ballMove = false;
      const int dx = key == KeyMove::ViewLeft ? -ViewStep : key == KeyMove::ViewRight ? ViewStep : 0;
      const int dy = key == KeyMove::ViewUp ? -ViewStep : key == KeyMove::ViewDown ? ViewStep : 0;
      if (ChooseViewDrag(dx, dy, &p->drag)) return true;
      *why = "no place beside the drum to turn the view from";
      return false;
    }
  }
  *why = "no such key";
  return false;
}

bool CanPlay(KeyMove key, Play* p, const char** why) {
  if (!ProgramAtRest(why)) return false;
  return Choose(key, p, why);
}

void Refuse(const char* why) {
  host::ReportKeyMove(play.key, why);
  play.active = false;
}

// Chooses the drag in the view shown now that the program has handled all
// input: false (and the move refused) when it cannot be played.
bool Start() {
  Look();
  const char* why = "";
  if (!CanPlay(play.key, &play, &why)) {
    Refuse(why);
    return false;
  }
  play.expected = play.ballMove ? solver::Apply(ProgramPosition(), play.move) : ProgramPosition();
  play.pushed = 0;
  play.started = true;
  return true;
}

// The drag has been handled: the drum must be as expected, the drag over.
void Done() {
  const solver::Position now = ProgramPosition();
  History& history = GameHistory();
  play.active = false;
  if (!SamePosition(now, play.expected) || dragMode != DragNone || GetCapture()) {
    StartHistory(&history, now);
    SeenAfterAction(now);
    host::ReportKeyMove(play.key, "the drag did not make the move it was chosen for: the history starts again here");
    return;
  }
  if (play.ballMove) RecordMove(&history, play.move);
  SeenAfterAction(now);
}

bool Perform(KeyMove key, const char** why) {
  if (play.active || ActionUnderWay()) {
    // A hint or a solution under way stops, as for any other key.
    StopActionUnderWay();
    *why = "another action is under way";
    return false;
  }
  // With input the program has not handled yet the state seen now is stale:
  // the move is checked when it is played, and says why not then.
  if (!InputPending()) {
    Look();
    Play trial{};
    if (!CanPlay(key, &trial, why)) return false;
  }
  play = Play{};
  play.active = true;
  play.key = key;
  return true;
}

const host::KeyMoveLayer layer{Perform};

}  // namespace

void InstallKeyPlay() { host::SetKeyMoveLayer(&layer); }

bool KeyMoveUnderWay() { return play.active; }

host::ActionStep KeyMoveIdle(unsigned long) {
  if (!play.started && !Start()) return {false, -1};
  if (play.pushed < 3) {
    const Drag& d = play.drag;
    device::InputEvent event{};
    switch (play.pushed) {
      case 0: event = {device::InputKind::StylusDown, d.x1, d.y1, 0, 0}; break;
      case 1: event = {device::InputKind::StylusMove, d.x2, d.y2, 0, 0}; break;
      default: event = {device::InputKind::StylusUp, d.x2, d.y2, 0, 0}; break;
    }
    // One event an idle call: the ring has room; if not, it is offered again.
    if (device::PushInput(event)) ++play.pushed;
    return {true, 0};
  }
  Done();
  return {false, -1};
}

}  // namespace moves
