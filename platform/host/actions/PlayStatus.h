// PlayStatus.h: how the current puzzle goes, as numbers and codes that any
// host's chrome reads (the page's status line, the desktop window's title or
// subtitle): which puzzle, the moves, the help used, the time, whether it is
// solved and the shortest solution. The layer above the device keeps it and
// registers its reader; the hosts only read and format it.
#pragma once

namespace host {

enum class PuzzleKind : unsigned char {
  None,        // no puzzle: the drum started solved and nothing mixed it
  Unnumbered,  // the program's own shuffle, or a drum reached otherwise
  Numbered,    // puzzle `number`
  Daily,       // the daily puzzle of `date`, number `number`
};

struct PlayStatus {
  PuzzleKind kind;
  long number;           // Numbered, Daily
  long date;             // Daily: YYYYMMDD
  int moves;             // the moves that lead from the start (or the last restart) to the drum now
  int hintMoves;         // moves played by Hint since the puzzle began (never taken back)
  int solveMoves;        // moves played by Solve since the puzzle began
  unsigned long timeMs;  // since the puzzle's first move, paused while the device is inactive
  bool timing;           // the time is running now
  bool solved;           // the drum is solved, after at least one move
  int shortest;          // the fewest moves that solve the puzzle's start; -1 not known (yet)
  bool shortestExact;    // false: shortest is at most that many (the page's own solver)
  int solves;            // times the drum of this puzzle became solved: a notice is due when it grows
};

// Registered by the layer at start; fills *status as of the host clock nowMs
// (the clock the host hands PlayerActionsIdle).
void SetPlayStatusSource(void (*read)(PlayStatus* status, unsigned long nowMs));
// False (and *status empty, kind None) when no layer keeps one.
bool ReadPlayStatus(PlayStatus* status, unsigned long nowMs);

// "Puzzle 12345 · 12 moves · 1:04", "Daily 2027-01-04 · 0 moves · 0:00",
// "Unnumbered · 3 moves · 0:12"; "" for kind None. Returns the length.
int FormatPlayStatus(const PlayStatus& status, char* out, int capacity);
// "Solved puzzle 12345 in 34 moves (shortest 29) in 4:12", with the help
// used: ", with 3 hints and Solve".
int FormatSolvedNotice(const PlayStatus& status, char* out, int capacity);
// What Share sends: "Kelvor 12345: 34 moves (shortest 29), 4:12" (the link
// is the host's to add).
int FormatShareText(const PlayStatus& status, char* out, int capacity);
// "4:12", "1:02:03".
int FormatPlayTime(unsigned long ms, char* out, int capacity);

// The layer calls this when a puzzle's drum becomes solved and the notice's
// figures are known. A host with a chrome of its own sets where it goes;
// by default it is one line on stderr, "PROGRAM: Solved puzzle ...".
void ShowSolvedNotice(const PlayStatus& status);
void SetSolvedNotice(void (*show)(const PlayStatus& status));

// The command line's --statistics (reset: --reset-statistics), run by the
// layer that keeps them in folder; the process's exit status. Without a
// layer: one line saying there are none, and 1.
void SetStatisticsCommand(int (*command)(const char* folder, bool reset));
int RunStatisticsCommand(const char* folder, bool reset);

}  // namespace host
