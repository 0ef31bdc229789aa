// Progress.h: how the current puzzle goes, kept beside the history: which
// puzzle it is (numbered, daily, the program's own shuffle), the help used,
// its time, and its solved notice with the shortest solution. Read by the
// hosts as host::PlayStatus.
#pragma once

#include "platform/host/actions/PlayStatus.h"
#include "solver/Position.h"

namespace moves {

// A numbered (date 0) or daily puzzle begins at the drum the history has
// just started from (its set-up played).
void BeginNumberedPuzzle(long number, long date);

// A move of Hint's or Solve's was played.
void NoteHelpMove(bool bySolve);

// The device's activity, as the player's input says (focus in and out).
void NoteActive(bool active);

// At each idle call of the layer with no action under way, after the
// history has been brought up to date. replaying: a continued session is
// being replayed (the clock then comes from the log's time words alone, and
// no notice is shown or counted again).
void ProgressIdle(unsigned long nowMs, bool replaying);

// The time since the last call does not count: the solver was working out
// an answer (the program's thinking is not the player's, and a headless
// run's clock would count its polls).
void HoldProgressClock(unsigned long nowMs);

// The time so far, when it should be logged (it changed at a move, a pause
// or the solve since it was last logged).
bool TimeDue(long* ms);
// A logged time read back (or a script's): the puzzle's time so far.
void SetTime(long ms, bool replaying);

// The drum whose shortest solution the solved notice waits for.
bool ShortestWanted(solver::Position* start);
// The answer came (length moves), or could not be had (length -1).
void TakeShortest(int length, bool exact);

void ReadProgress(host::PlayStatus* status, unsigned long nowMs);

}  // namespace moves
