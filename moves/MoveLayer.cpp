// MoveLayer.cpp: the player's actions. Each is played as ball drags pushed
// into the device one input event an idle call, like a script's
// "drag X1 Y1 X2 Y2 1": the press, one move to the end, the release. A drag
// is chosen for the view shown when it is about to be played, checked
// before (the drum is the one the history or the solution expects) and
// after (the drum came out exactly as the move says, the drag is over).
//
// Undo, redo, restart and a puzzle's set-up are logged as their words and
// push their drags as the action's own input: replaying the word in the same
// state plays the same drags. Hint and Solve push their drags as plain
// input, so a log replays those very drags whatever answer a later solver
// would give. Between actions the layer keeps the puzzle's progress
// (Progress.h) and logs its time as a word of its own.
#include "moves/MoveLayer.h"

#include "moves/ActionRules.h"
#include "moves/Answers.h"
#include "moves/BetweenActions.h"
#include "moves/DragChoice.h"
#include "moves/KeyPlay.h"
#include "moves/MoveWatch.h"
#include "moves/ProgramDrum.h"
#include "moves/Progress.h"
#include "moves/Statistics.h"
#include "moves/puzzles/Puzzles.h"
#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/session/SessionLog.h"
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
  unsigned long dueMs;    // Pausing: when the next drag begins
  unsigned long askedMs;  // Answering: when the solver was asked
  bool toldSlow;
  bool logged;  // its word is in the log
  long number;  // Puzzle: its number; Daily: its date
  int left;     // PlayedWhole: drags still to play after this one
  int played;   // PlayedWhole: drags played of sequence
};
Action action;
// The moves of a restart or a puzzle's set-up, in the order played.
solver::Move sequence[MaxHistoryMoves];

// The solution at hand: moves[next ..) solve the drum `at`.
struct Plan {
  bool valid;
  solver::Solution solution;
  int next;
  solver::Position at;
};
Plan plan;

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
  if (LoggedAsWord(action.kind) && !action.logged) {
    action.logged = true;
    host::LogPlayerAction(action.kind, action.number);
  }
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
      action.left = (action.kind == PlayerAction::Undo ? UndoStepMoves(history) : RedoStepMoves(history)) - 1;
      BeginDrag(action.kind == PlayerAction::Undo ? UndoMove(history) : RedoMove(history), nowMs);
      return;
    case PlayerAction::Restart:
    case PlayerAction::Puzzle:
    case PlayerAction::Daily:
      if (action.kind == PlayerAction::Restart && !SamePosition(ProgramPosition(), history.now)) {
        StartHistory(&history, ProgramPosition());
        Refuse("the drum is not the one the moves led to: the history starts again here");
        return;
      }
      action.left = SequenceOf(action.kind, action.number, history, sequence) - 1;
      BeginDrag(sequence[0], nowMs);
      return;
    case PlayerAction::Time: End(); return;
    case PlayerAction::Hint:
    case PlayerAction::Solve:
      DropShortest();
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
    case PlayerAction::Restart: RecordMove(&history, action.move, MoveBy::Restart); break;
    case PlayerAction::Hint:
    case PlayerAction::Solve:
      RecordMove(&history, action.move, action.kind == PlayerAction::Hint ? MoveBy::Hint : MoveBy::Solve);
      NoteHelpMove(action.kind == PlayerAction::Solve);
      ++plan.next;
      plan.at = now;
      break;
    case PlayerAction::Puzzle:
    case PlayerAction::Daily:
      if (action.left == 0) {
        StartHistory(&history, now);
        BeginNumberedPuzzle(action.kind == PlayerAction::Daily ? DailyNumber(action.number) : action.number,
                            action.kind == PlayerAction::Daily ? action.number : 0);
      }
      break;
    case PlayerAction::Time: break;
  }
  SeenAfterAction(now);
  if (PlayedWhole(action.kind) && action.left > 0) {
    // The next drag at once: the step is one, whatever input comes.
    --action.left;
    ++action.played;
    const char* why = "";
    if (!GameAtRest(&why)) {
      StartHistory(&history, now);
      Refuse(why);
      return;
    }
    solver::Move next = sequence[action.played];
    if (action.kind == PlayerAction::Undo) next = UndoMove(history);
    if (action.kind == PlayerAction::Redo) next = RedoMove(history);
    BeginDrag(next, nowMs);
    return;
  }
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
  bool pushed = LoggedAsWord(action.kind) ? host::PushActionInput(event) : device::PushInput(event);
  // One event an idle call: the ring always has room. Should it not, the
  // drag is offered again at the next call.
  if (pushed) ++action.pushed;
  return true;
}

host::ActionStep ActionIdle(unsigned long nowMs) {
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

// An action that ends at this call is followed at once by what comes
// between actions (the solved notice's answer asked for, the time logged).
host::ActionStep Idle(unsigned long nowMs) {
  if (KeyMoveUnderWay()) return KeyMoveIdle(nowMs);
  if (!action.active) return BetweenActions(nowMs);
  // The puzzle's time runs on while Hint or Solve plays, not while the
  // solver works out their answer.
  if (action.phase == Phase::Answering) HoldProgressClock(nowMs);
  else ProgressIdle(nowMs, session::Replaying());
  const host::ActionStep step = ActionIdle(nowMs);
  return action.active || step.pushed ? step : BetweenActions(nowMs);
}

bool Available(PlayerAction kind, const char** why) {
  if (action.active || KeyMoveUnderWay()) {
    *why = "another action is under way";
    return false;
  }
  if (!InputPending()) Look();
  return CanBegin(kind, why);
}

bool Perform(PlayerAction kind, const char** why) {
  if (kind == PlayerAction::Time) {
    // A logged time read back: nothing to play.
    SetTime(host::PlayerActionNumber(), session::Replaying());
    return true;
  }
  if (KeyMoveUnderWay()) {
    *why = "another action is under way";
    return false;
  }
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
  action.number = host::PlayerActionNumber();
  return true;
}

void PlayerInput(const device::InputEvent& event) {
  WatchInput(event);
  if (event.kind == device::InputKind::Activate || event.kind == device::InputKind::Deactivate)
    NoteActive(event.kind == device::InputKind::Activate);
  if (action.active && StopsAnAction(event) && !PlayedWhole(action.kind)) action.stop = true;
}

void ReadStatus(host::PlayStatus* status, unsigned long nowMs) { ReadProgress(status, nowMs); }

const host::PlayerActionLayer layer{Available, Perform, Idle, PlayerInput};

}  // namespace

void InstallMoveLayer() {
  host::SetPlayerActionLayer(&layer);
  host::SetPlayStatusSource(ReadStatus);
  host::SetStatisticsCommand(StatisticsCommand);
  InstallKeyPlay();
}

bool ProgramAtRest(const char** why) { return GameAtRest(why); }
bool ActionUnderWay() { return action.active; }
void StopActionUnderWay() { action.stop = true; }

}  // namespace moves
