// Statistics.h: the player's figures over all games, kept in the device's
// storage (the file `statistics` of its folder) and surviving every session:
// puzzles started and solved, solved without help, the best time, the fewest
// moves over the shortest, and the current and best daily streak.
#pragma once

#include "platform/host/actions/PlayStatus.h"

namespace moves {

struct Statistics {
  long started, solved, solvedWithoutHelp;
  long bestTimeMs;  // -1: none yet (solves without help only)
  long fewestOver;  // moves over the shortest; -1: none yet (without help, shortest exact)
  long dailyStreak, bestDailyStreak;
  long lastDaily;  // the date (YYYYMMDD) of the last daily puzzle solved; 0 none
};

Statistics NoStatistics();

// The file's text, and back. False with why (the line and what is wrong)
// for a text that is not one this version writes.
int FormatStatistics(const Statistics& s, char* out, int capacity);
bool ParseStatistics(const char* text, Statistics* s, char* why, int capacity);

// A solve folded in (today: its date YYYYMMDD, for the daily streak).
void AddSolve(Statistics* s, const host::PlayStatus& status, long today);
// The streak as it stands today: 0 once a day has gone by without the daily.
long CurrentStreak(const Statistics& s, long today);

// The days between two dates YYYYMMDD (b - a).
long DaysBetween(long a, long b);

// The lines of `kelvor --statistics`.
int DescribeStatistics(const Statistics& s, long today, char* out, int capacity);

// ---- In the device's storage folder (StatisticsFile.cpp) ----
// Read at first use: a file that cannot be read is set aside as
// statistics.set-aside with one line on stderr, and the figures start anew.
const Statistics& StoredStatistics();
// Each written at once, as one checked write (a new file renamed over the
// old); a write that fails says so in one line and the figures stay in memory.
void RecordStart(bool daily);
void RecordSolve(const host::PlayStatus& status);
// The command line's --statistics: prints them (reset: asks on the terminal
// first, then clears them). The process's status.
int StatisticsCommand(const char* folder, bool reset);

}  // namespace moves
