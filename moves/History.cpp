// History.cpp: the history's bookkeeping; positions follow the solver's
// own move tables, which the tests hold equal to the program's moves.
#include "moves/History.h"

#include <cstring>

namespace moves {

// Zeroing made and kept is enough to empty the history: old entries stay in the arrays but lie
// beyond kept. The two counters go up instead of being reset, so a new game always changes both.
void StartHistory(History* history, const solver::Position& p) {
  history->start = p;
  history->now = p;
  history->made = 0;
  history->kept = 0;
  ++history->generation;
  ++history->changes;
}

void RecordMove(History* history, solver::Move move, MoveBy by) {
  // A full made means kept is full too, so the shift loses no move that could be made again. now
  // stays as it is, because start takes in the dropped move.
  if (history->made == MaxHistoryMoves) {
    // Full: the oldest move becomes part of the start and is forgotten.
    history->start = solver::Apply(history->start, history->moves[0]);
    // The ranges overlap, hence memmove; both arrays must shift together so that by[i] still
    // belongs to moves[i].
    std::memmove(history->moves, history->moves + 1, sizeof history->moves[0] * (MaxHistoryMoves - 1));
    std::memmove(history->by, history->by + 1, sizeof history->by[0] * (MaxHistoryMoves - 1));
    --history->made;
  }
  ++history->changes;
  history->by[history->made] = by;
  history->moves[history->made++] = move;
  // Drops the moves taken back: with made 3 and kept 5, recording leaves both at 4.
  history->kept = history->made;
  history->now = solver::Apply(history->now, move);
}

bool CanUndo(const History& history) { return history.made > 0; }
bool CanRedo(const History& history) { return history.made < history.kept; }

solver::Move Inverse(solver::Move move) {
  switch (move) {
    case solver::Move::Upper: return solver::Move::UpperBack;
    case solver::Move::UpperBack: return solver::Move::Upper;
    case solver::Move::Lower: return solver::Move::LowerBack;
    case solver::Move::LowerBack: return solver::Move::Lower;
    case solver::Move::Slide: return solver::Move::Slide;
  }
  return move;
}

// With made 0 this would read index -1.
solver::Move UndoMove(const History& history) { return Inverse(history.moves[history.made - 1]); }
solver::Move RedoMove(const History& history) { return history.moves[history.made]; }

// Counts the unbroken run of Restart entries ending at made: Player, Restart, Restart with made 3
// gives 2. An empty history gives 0.
int UndoStepMoves(const History& history) {
  int n = 0;
  if (history.made > 0 && history.by[history.made - 1] != MoveBy::Restart) return 1;
  while (n < history.made && history.by[history.made - 1 - n] == MoveBy::Restart) ++n;
  return n;
}

// Looks forward from made, so the same three entries with made 1 and kept 3 also give 2.
int RedoStepMoves(const History& history) {
  int n = 0;
  if (history.made < history.kept && history.by[history.made] != MoveBy::Restart) return 1;
  while (history.made + n < history.kept && history.by[history.made + n] == MoveBy::Restart) ++n;
  return n;
}

// Moves taken back don't count; right after a restart the result is 0.
int MovesSinceStart(const History& history) {
  int n = 0;
  while (n < history.made && history.by[history.made - 1 - n] != MoveBy::Restart) ++n;
  return n;
}

void MarkUndone(History* history) {
  ++history->changes;
  // Must come before the decrement, since UndoMove reads moves[made - 1]. kept stays, which leaves
  // the move available to redo.
  history->now = solver::Apply(history->now, UndoMove(*history));
  --history->made;
}

void MarkRedone(History* history) {
  ++history->changes;
  // RedoMove reads moves[made], so made may only go up afterwards.
  history->now = solver::Apply(history->now, RedoMove(*history));
  ++history->made;
}

}  // namespace moves
