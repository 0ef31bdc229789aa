// Progress.cpp: the current puzzle's figures, brought up to date at the
// layer's idle calls from the history (cheap: a look at a few counters and
// the drum, a count of the moves only when they changed).
#include "moves/Progress.h"

#include "moves/MoveWatch.h"
#include "moves/ProgramDrum.h"
#include "moves/Statistics.h"

namespace moves {

namespace {

struct Puzzle {
  host::PuzzleKind kind;
  long number, date;
  solver::Position start;
  unsigned generation;  // the history's, when it began
  int hintMoves, solveMoves;
  bool started;  // its first move has been made
  bool solved;
  int solves;
  bool counted;  // its solve went into the statistics
  // The time: elapsedMs until lastMs, and running since then when timing.
  unsigned long elapsedMs, lastMs;
  bool haveLast, timing;
  long loggedMs;
  bool timeDue;
  // The solved notice, due once the shortest is known.
  bool noticeDue;
  int shortest;
  bool shortestExact, shortestAsked;
};

Puzzle puzzle = [] {
  Puzzle p{};
  p.loggedMs = -1;
  p.shortest = -1;
  return p;
}();
bool deviceActive = true;
unsigned seenChanges;
// The moves since the start, counted again only when the history changed.
unsigned countedChanges = ~0u;
int movesNow;

int MovesNow() {
  const History& history = GameHistory();
  if (history.changes != countedChanges) {
    countedChanges = history.changes;
    movesNow = MovesSinceStart(history);
  }
  return movesNow;
}

void Begin(host::PuzzleKind kind, long number, long date) {
  const History& history = GameHistory();
  puzzle = Puzzle{};
  puzzle.kind = kind;
  puzzle.number = number;
  puzzle.date = date;
  puzzle.start = history.start;
  puzzle.generation = history.generation;
  puzzle.shortest = -1;
  puzzle.loggedMs = 0;  // a time of 0 goes without saying
  seenChanges = history.changes;
}

void Notice(bool replaying) {
  puzzle.noticeDue = false;
  if (replaying) return;
  host::PlayStatus status;
  ReadProgress(&status, puzzle.lastMs);
  host::ShowSolvedNotice(status);
  if (!puzzle.counted) {
    puzzle.counted = true;
    RecordSolve(status);
  }
}

}  // namespace

void BeginNumberedPuzzle(long number, long date) {
  Begin(date ? host::PuzzleKind::Daily : host::PuzzleKind::Numbered, number, date);
}

void NoteHelpMove(bool bySolve) { ++(bySolve ? puzzle.solveMoves : puzzle.hintMoves); }

void NoteActive(bool active) { deviceActive = active; }

void ProgressIdle(unsigned long nowMs, bool replaying) {
  const History& history = GameHistory();
  if (history.generation != puzzle.generation)
    Begin(solver::IsSolved(history.start) ? host::PuzzleKind::None : host::PuzzleKind::Unnumbered, 0, 0);
  if (puzzle.kind == host::PuzzleKind::None) return;
  if (puzzle.timing && puzzle.haveLast && !replaying) puzzle.elapsedMs += nowMs - puzzle.lastMs;
  puzzle.lastMs = nowMs;
  puzzle.haveLast = !replaying;
  if (history.changes != seenChanges) {
    seenChanges = history.changes;
    if (history.made > 0 && !puzzle.started) {
      puzzle.started = true;
      if (!replaying) RecordStart(puzzle.kind == host::PuzzleKind::Daily);
    }
    puzzle.timeDue = puzzle.started;
    const bool solved = puzzle.started && solver::IsSolved(history.now);
    if (solved && !puzzle.solved) {
      ++puzzle.solves;
      puzzle.noticeDue = true;
      puzzle.shortestAsked = false;
    }
    puzzle.solved = solved;
    if (!solved) puzzle.noticeDue = false;
  }
  const bool timing = puzzle.started && deviceActive && !puzzle.solved;
  if (timing != puzzle.timing) puzzle.timeDue = puzzle.started;
  puzzle.timing = timing;
  if (puzzle.noticeDue && (replaying || puzzle.shortest >= 0)) Notice(replaying);
}

void HoldProgressClock(unsigned long nowMs) { puzzle.lastMs = nowMs; }

bool TimeDue(long* ms) {
  if (!puzzle.timeDue) return false;
  puzzle.timeDue = false;
  const long now = puzzle.elapsedMs > 999999999ul ? 999999999 : static_cast<long>(puzzle.elapsedMs);
  if (now == puzzle.loggedMs) return false;
  puzzle.loggedMs = now;
  *ms = now;
  return true;
}

void SetTime(long ms, bool replaying) {
  puzzle.elapsedMs = static_cast<unsigned long>(ms);
  // A time given by a script is logged as the layer's own would be (once:
  // a recording replayed brings the very time the layer has just logged).
  if (replaying || ms == puzzle.loggedMs) {
    puzzle.loggedMs = ms;
    return;
  }
  puzzle.loggedMs = -1;
  puzzle.timeDue = true;
}

bool ShortestWanted(solver::Position* start) {
  if (!puzzle.noticeDue || puzzle.shortest >= 0 || puzzle.shortestAsked) return false;
  puzzle.shortestAsked = true;
  *start = puzzle.start;
  return true;
}

void TakeShortest(int length, bool exact) {
  puzzle.shortest = length;
  puzzle.shortestExact = exact;
  // Without an answer the notice goes out all the same, saying so.
  if (length < 0 && puzzle.noticeDue) Notice(false);
}

void ReadProgress(host::PlayStatus* s, unsigned long nowMs) {
  s->kind = puzzle.kind;
  s->number = puzzle.number;
  s->date = puzzle.date;
  s->moves = puzzle.kind == host::PuzzleKind::None ? 0 : MovesNow();
  s->hintMoves = puzzle.hintMoves;
  s->solveMoves = puzzle.solveMoves;
  s->timeMs =
      puzzle.elapsedMs + (puzzle.timing && puzzle.haveLast && nowMs > puzzle.lastMs ? nowMs - puzzle.lastMs : 0);
  s->timing = puzzle.timing;
  s->solved = puzzle.solved;
  s->shortest = puzzle.shortest;
  s->shortestExact = puzzle.shortestExact;
  s->solves = puzzle.solves;
}

}  // namespace moves
