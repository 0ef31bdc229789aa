// ActionRules.cpp: the program's state read for the move layer's actions.
#include "moves/ActionRules.h"

#include "moves/MoveWatch.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"

namespace moves {

using host::PlayerAction;

// Sets why only when it returns false. The checks run in order and the first that fails gives the
// reason, so a held stylus is reported before a dialog or a drag.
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

// The cases follow ChooseDrag: upper moves need a ball of ring 1, lower moves one of ring 2, and a
// slide takes any ball.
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

bool StopsAnAction(const device::InputEvent& event) {
  switch (event.kind) {
    case device::InputKind::StylusDown:
    case device::InputKind::StylusMove:
    case device::InputKind::StylusUp:
    case device::InputKind::Close: return true;
    case device::InputKind::KeyDown: return event.key != VK_CONTROL && event.key != VK_SHIFT && event.key != VK_MENU;
    case device::InputKind::KeyUp:
    case device::InputKind::Activate:
    case device::InputKind::Deactivate: return false;
  }
  // A kind outside the cases above counts as input that stops the action.
  return true;
}

// The rest check comes first, so its reason wins: an undo with an empty history while a dialog is
// open answers "a dialog is open".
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
    case PlayerAction::Restart:
      // SequenceOf plays back one inverse move for each move since the start, so at zero there is
      // nothing to play.
      if (MovesSinceStart(history) > 0) return true;
      *why = "the drum is at the start of the puzzle";
      return false;
    case PlayerAction::Puzzle:
    case PlayerAction::Daily:
      // PuzzleMoves gets only the number, not the drum's position, so its moves lead to that
      // puzzle only from the start position.
      if (SamePosition(ProgramPosition(), solver::StartPosition())) return true;
      *why = "a numbered puzzle is set up from the drum the game starts with: start a new game for it";
      return false;
    // BetweenActions logs Time itself when it is due.
    case PlayerAction::Time: *why = "not an action of the player's"; return false;
  }
  return false;
}

bool LoggedAsWord(PlayerAction kind) { return kind != PlayerAction::Hint && kind != PlayerAction::Solve; }

// Shares LoggedAsWord's answer, so a change there also changes which actions input can stop.
bool PlayedWhole(PlayerAction kind) { return LoggedAsWord(kind); }

}  // namespace moves
