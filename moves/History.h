// History.h: the moves of one game, for undo and redo: the drum the game
// started from (the program's start or a shuffle), the moves made since in
// order, and how many of them are still made (the rest were taken back and
// can be made again). Plain record, static storage.
#pragma once

#include "solver/Position.h"

namespace moves {

// The most moves kept; a longer game forgets its oldest moves, which can
// then no longer be taken back.
constexpr int MaxHistoryMoves = 1 << 16;

// Who made a move. A restart's moves (the way back to the start) are one
// step for undo and redo.
enum class MoveBy : unsigned char { Player, Hint, Solve, Restart };

struct History {
  solver::Position start;  // the drum before moves[0]
  solver::Move moves[MaxHistoryMoves];
  MoveBy by[MaxHistoryMoves];
  int made;              // moves[0 .. made) are made
  int kept;              // moves[made .. kept) were taken back and can be made again
  solver::Position now;  // start with the made moves applied
  unsigned generation;   // counts the StartHistory calls: a new game
  unsigned changes;      // counts every change of the moves
};

// A new game from position p: nothing to take back or make again.
void StartHistory(History* history, const solver::Position& p);

// A move made by the player (or a hint): it is made, and the moves taken
// back before it can no longer be made again.
void RecordMove(History* history, solver::Move move, MoveBy by = MoveBy::Player);

// How many moves the last step made (undo takes them back together): 1, or
// the moves of a restart.
int UndoStepMoves(const History& history);
// How many moves the step taken back last holds (redo makes them together).
int RedoStepMoves(const History& history);

// The moves made since the start or since the last restart, which led back
// to the start: the moves that lead from the start to the drum now.
int MovesSinceStart(const History& history);

bool CanUndo(const History& history);
bool CanRedo(const History& history);

// The move that takes back the last one made (CanUndo first).
solver::Move UndoMove(const History& history);
// The move that makes the last one taken back again (CanRedo first).
solver::Move RedoMove(const History& history);

// The bookkeeping once that move has been played.
void MarkUndone(History* history);
void MarkRedone(History* history);

// The move that takes move back: a turn the other way; a slide slides back.
solver::Move Inverse(solver::Move move);

}  // namespace moves
