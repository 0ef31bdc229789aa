// MoveLayer.cpp: the player's actions. Each is played as ball drags pushed
// into the device one input event an idle call, like a script's
// "drag X1 Y1 X2 Y2 1": the press, one move to the end, the release. A drag
// is chosen for the view shown when it is about to be played, checked
// before (the drum is the one the history or the solution expects) and
// after (the drum came out exactly as the move says, the drag is over).
//
// Undo and redo are logged as their words and push their drags as the
// action's own input: replaying the word in the same state plays the same
// drag. Hint and Solve push their drags as plain input, so a log replays
// those very drags whatever answer a later solver would give.
#include "moves/MoveLayer.h"

#include "moves/Answers.h"
#include "moves/DragChoice.h"
#include "moves/MoveWatch.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"

namespace moves {

namespace {

using host::PlayerAction;

// Solve plays a drag about this often, so the player sees each move.
constexpr unsigned long SolvePaceMs = 300;
// How often an answer being worked out is looked for: often enough that the
// drag follows at once, seldom enough that a host presenting at each idle
// call does little while it waits.
constexpr int AnswerPollMs = 50;
// An answer that takes longer than this gets a line saying so.
constexpr unsigned long SlowAnswerMs = 1500;

enum class Phase { Start, Answering, Dragging, Pausing };

struct Action {
  bool active;
  PlayerAction kind;
  Phase phase;
  bool stop;  // the player's input: end after the drag being played
  // The drag being played.
  solver::Move move;
  solver::Position expected;
  Drag drag;
  int pushed;  // its input events pushed so far, of 3
  unsigned long dragStartMs;
  unsigned long dueMs;      // Pausing: when the next drag begins
  unsigned long askedMs;    // Answering: when the solver was asked
  bool toldSlow;
};
Action action;

// The solution at hand: moves[next ..) solve the drum `at`.
struct Plan {
  bool valid;
  solver::Solution solution;
  int next;
  solver::Position at;
};
Plan plan;

bool Undoing(PlayerAction kind) { return kind == PlayerAction::Undo || kind == PlayerAction::Redo; }

// The game in front, nothing held: where a drag can reach the drum.
bool GameAtRest(const char** why) {
  if (!mainWindow || !IsWindow(mainWindow)) {
    *why = "the game has ended";
    return false;
  }
  if (HWND capture = GetCapture()) {
    *why = capture == mainWindow ? "the stylus is down" : "a menu is open";
    return false;
  }
  if (GetForegroundWindow() != mainWindow) {
    *why = "a dialog is open";
    return false;
  }
  if (dragMode != DragNone) {
    *why = "a drag is under way";
    return false;
  }
  return true;
}

// Whether kind can begin in the state the program and the history are in.
bool CanBegin(PlayerAction kind, const char** why) {
  if (!GameAtRest(why)) return false;
  const History& history = GameHistory();
  switch (kind) {
    case PlayerAction::Undo:
      if (CanUndo(history)) return true;
      *why = "nothing to take back";
      return false;
    case PlayerAction::Redo:
      if (CanRedo(history)) return true;
      *why = "nothing to make again";
      return false;
    case PlayerAction::Hint:
    case PlayerAction::Solve:
      if (!solver::IsSolved(ProgramPosition())) return true;
      *why = "the drum is already solved";
      return false;
  }
  return false;
}

void End() {
  if (action.phase == Phase::Answering) CancelAnswer();
  action.active = false;
}

// The solver's own lines while it works out the answer (its table build).
void SaySolverLine(const char* line) { host::ReportPlayerAction(action.kind, line); }

void Refuse(const char* why) {
  host::ReportPlayerAction(action.kind, why);
  End();
}

const char* NoPressWhy(solver::Move move) {
  switch (move) {
    case solver::Move::Upper:
    case solver::Move::UpperBack: return "no ball of the upper ring can be pressed in this view: turn the view";
    case solver::Move::Lower:
    case solver::Move::LowerBack: return "no ball of the lower ring can be pressed in this view: turn the view";
    case solver::Move::Slide: return "no ball can be pressed in this view: turn the view";
  }
  return "no drag found";
}

// Chooses the drag for move and starts playing it; false (and the action
// ended with the reason) when no drag can be chosen in this view.
bool BeginDrag(solver::Move move, unsigned long nowMs) {
  Drag drag{};
  if (!ChooseDrag(move, &drag)) {
    Refuse(NoPressWhy(move));
    return false;
  }
  action.move = move;
  action.expected = solver::Apply(ProgramPosition(), move);
  action.drag = drag;
  action.pushed = 0;
  action.dragStartMs = nowMs;
  action.phase = Phase::Dragging;
  if (Undoing(action.kind)) host::LogPlayerAction(action.kind);
  return true;
}

// The next move of the plan, when the plan still fits the drum.
bool PlanFits() { return plan.valid && plan.next < plan.solution.length && SamePosition(plan.at, ProgramPosition()); }

// A fresh answer for the drum shown: keeps it as the plan. A path through a
// solved drum would turn the background blue early: it stops there.
void TakeAnswer(const solver::Solution& solution, const solver::Position& at) {
  plan.valid = true;
  plan.solution = solution;
  plan.next = 0;
  plan.at = at;
  solver::Position p = at;
  for (int i = 0; i < solution.length; ++i) {
    p = solver::Apply(p, solution.moves[i]);
    if (solver::IsSolved(p)) {
      plan.solution.length = i + 1;
      break;
    }
  }
}

// Start: the program has handled every input; the action's first drag.
void Begin(unsigned long nowMs) {
  Look();
  const char* why = "";
  if (!CanBegin(action.kind, &why)) {
    Refuse(why);
    return;
  }
  History& history = GameHistory();
  switch (action.kind) {
    case PlayerAction::Undo:
    case PlayerAction::Redo:
      // The drum must be the one the history left, or its moves say nothing.
      if (!SamePosition(ProgramPosition(), history.now)) {
        StartHistory(&history, ProgramPosition());
        Refuse("the drum is not the one the moves led to: the history starts again here");
        return;
      }
      BeginDrag(action.kind == PlayerAction::Undo ? UndoMove(history) : RedoMove(history), nowMs);
      return;
    case PlayerAction::Hint:
    case PlayerAction::Solve:
      if (PlanFits()) {
        BeginDrag(plan.solution.moves[plan.next], nowMs);
        return;
      }
      plan.valid = false;
      if (!StartAnswer(ProgramPosition(), SaySolverLine, &why)) {
        Refuse(why);
        return;
      }
      action.phase = Phase::Answering;
      action.askedMs = nowMs;
      action.toldSlow = false;
      plan.at = ProgramPosition();
      return;
  }
}

void Answering(unsigned long nowMs) {
  solver::Solution solution{};
  const char* why = "";
  switch (PollAnswer(&solution, &why)) {
    case AnswerState::Working:
      if (!action.toldSlow && nowMs - action.askedMs >= SlowAnswerMs) {
        action.toldSlow = true;
        // Progress, not a refusal: the action goes on. A first table build
        // has said so itself, with how long it takes.
        host::ReportPlayerAction(action.kind, "working out the answer; it plays when it is found");
      }
      return;
    case AnswerState::None: Refuse("the answer was lost"); return;
    case AnswerState::Failed: Refuse(why); return;
    case AnswerState::Ready: break;
  }
  // The player's input stops the action, so the drum is the one asked about;
  // anything else is refused rather than played.
  const solver::Position at = plan.at;
  const char* restWhy = "";
  if (!SamePosition(at, ProgramPosition()) || !GameAtRest(&restWhy)) {
    Refuse("the drum changed while the answer was worked out");
    return;
  }
  TakeAnswer(solution, at);
  if (plan.solution.length == 0) {
    Refuse("the drum is already solved");
    return;
  }
  BeginDrag(plan.solution.moves[0], nowMs);
}

// All three events of the drag have been handled: the drum must be exactly
// the expected one, the drag over.
void DragDone(unsigned long nowMs) {
  const solver::Position now = ProgramPosition();
  History& history = GameHistory();
  if (!SamePosition(now, action.expected) || dragMode != DragNone || GetCapture()) {
    StartHistory(&history, now);
    SeenAfterAction(now);
    plan.valid = false;
    Refuse("the drag did not make the move it was chosen for: the history starts again here");
    return;
  }
  switch (action.kind) {
    case PlayerAction::Undo: MarkUndone(&history); break;
    case PlayerAction::Redo: MarkRedone(&history); break;
    case PlayerAction::Hint:
    case PlayerAction::Solve:
      RecordMove(&history, action.move);
      ++plan.next;
      plan.at = now;
      break;
  }
  SeenAfterAction(now);
  if (action.kind != PlayerAction::Solve || action.stop || plan.next >= plan.solution.length) {
    End();
    return;
  }
  action.phase = Phase::Pausing;
  action.dueMs = action.dragStartMs + SolvePaceMs;
  if (action.dueMs < nowMs) action.dueMs = nowMs;
}

// Pushes the drag's next event; false once all three are out.
bool PushDragEvent() {
  if (action.pushed == 3) return false;
  const Drag& d = action.drag;
  device::InputEvent event{};
  switch (action.pushed) {
    case 0: event = {device::InputKind::StylusDown, d.x1, d.y1, 0, 0}; break;
    case 1: event = {device::InputKind::StylusMove, d.x2, d.y2, 0, 0}; break;
    default: event = {device::InputKind::StylusUp, d.x2, d.y2, 0, 0}; break;
  }
  bool pushed = Undoing(action.kind) ? host::PushActionInput(event) : device::PushInput(event);
  // One event an idle call: the ring always has room. Should it not, the
  // drag is offered again at the next call.
  if (pushed) ++action.pushed;
  return true;
}

host::ActionStep Idle(unsigned long nowMs) {
  if (!action.active) {
    Look();
    return {false, -1};
  }
  for (;;) {
    switch (action.phase) {
      case Phase::Start:
        Begin(nowMs);
        if (!action.active) return {false, -1};
        if (action.phase == Phase::Answering) return {false, AnswerPollMs};
        continue;
      case Phase::Answering:
        if (action.stop) {
          End();
          return {false, -1};
        }
        Answering(nowMs);
        if (!action.active) return {false, -1};
        if (action.phase == Phase::Answering) return {false, AnswerPollMs};
        continue;
      case Phase::Dragging:
        if (PushDragEvent()) return {true, 0};
        DragDone(nowMs);
        if (!action.active) return {false, -1};
        continue;
      case Phase::Pausing: {
        if (action.stop) {
          End();
          return {false, -1};
        }
        if (nowMs < action.dueMs) return {false, static_cast<int>(action.dueMs - nowMs)};
        const char* why = "";
        if (!GameAtRest(&why)) {
          Refuse(why);
          return {false, -1};
        }
        if (!PlanFits()) {
          Refuse("the drum is not the one the solution led to");
          return {false, -1};
        }
        if (!BeginDrag(plan.solution.moves[plan.next], nowMs)) return {false, -1};
        continue;
      }
    }
  }
}

bool Available(PlayerAction kind, const char** why) {
  if (action.active) {
    *why = "another action is under way";
    return false;
  }
  if (!InputPending()) Look();
  return CanBegin(kind, why);
}

bool Perform(PlayerAction kind, const char** why) {
  if (action.active) {
    // A hint or a solution under way stops, as for any other input.
    action.stop = true;
    *why = action.kind == PlayerAction::Solve ? "stopped the solution being played" : "another action is under way";
    return false;
  }
  // With input the program has not handled yet (a host that hands over
  // several events at once) the state seen now is stale: the action is
  // checked when it begins, at the next idle call, and reports why not then.
  if (!InputPending()) {
    Look();
    if (!CanBegin(kind, why)) return false;
  }
  action = Action{};
  action.active = true;
  action.kind = kind;
  action.phase = Phase::Start;
  return true;
}

// Input that stops an action under way: the stylus and a key pressed. Not a
// key let go or a lone Shift, Ctrl or Alt (the player lets go of the chord
// that asked for the action), nor the window's focus coming or going.
bool StopsAnAction(const device::InputEvent& event) {
  switch (event.kind) {
    case device::InputKind::StylusDown:
    case device::InputKind::StylusMove:
    case device::InputKind::StylusUp:
    case device::InputKind::Close: return true;
    case device::InputKind::KeyDown:
      return event.key != VK_CONTROL && event.key != VK_SHIFT && event.key != VK_MENU;
    case device::InputKind::KeyUp:
    case device::InputKind::Activate:
    case device::InputKind::Deactivate: return false;
  }
  return true;
}

void PlayerInput(const device::InputEvent& event) {
  WatchInput(event);
  if (action.active && StopsAnAction(event)) action.stop = true;
}

const host::PlayerActionLayer layer{Available, Perform, Idle, PlayerInput};

}  // namespace

void InstallMoveLayer() { host::SetPlayerActionLayer(&layer); }

}  // namespace moves
