// PlayStatus.cpp: the status's registered reader and its English forms.
#include "platform/host/actions/PlayStatus.h"

#include <cstdio>

#include "platform/host/names/HostNames.h"

namespace host {

namespace {

// Turns a PlayStatus into English for status lines, notices and shared text, and passes status
// reads, solved notices and the statistics command on to functions registered at run time. Those
// functions sit in three pointers that start null; while one is null, its caller falls back to an
// empty status, a line on stderr or exit status 1. The formatters build the name, time and
// shortest count in small local buffers, then join them with one snprintf into the caller's
// buffer.
void (*source)(PlayStatus* status, unsigned long nowMs);
void (*notice)(const PlayStatus& status);
int (*statisticsCommand)(const char* folder, bool reset);

// snprintf's count, held to what was written.
int Written(int n, int capacity) { return n < 0 ? 0 : n >= capacity ? capacity - 1 : n; }

const char* Plural(long n) { return n == 1 ? "" : "s"; }

// "puzzle 12345", "Daily 2027-01-04", "an unnumbered puzzle".
int PuzzleName(const PlayStatus& s, bool capital, char* out, int capacity) {
  switch (s.kind) {
    case PuzzleKind::Numbered:
      return Written(std::snprintf(out, capacity, "%suzzle %ld", capital ? "P" : "p", s.number), capacity);
    case PuzzleKind::Daily:
      // The date is one decimal number, taken apart by division: for 20270104, / 10000 gives 2027,
      // / 100 % 100 gives 01 and % 100 gives 04.
      return Written(
          std::snprintf(out, capacity, "Daily %04ld-%02ld-%02ld", s.date / 10000, s.date / 100 % 100, s.date % 100),
          capacity);
    case PuzzleKind::Unnumbered:
      return Written(std::snprintf(out, capacity, "%s", capital ? "Unnumbered" : "an unnumbered puzzle"), capacity);
    case PuzzleKind::None: break;
  }
  // Kind None has no name, but out is still terminated so that it can be printed as a string.
  if (capacity > 0) out[0] = '\0';
  return 0;
}

int Shortest(const PlayStatus& s, char* out, int capacity) {
  // Tested first, so that the mark -1 is never printed as a count.
  if (s.shortest < 0) return Written(std::snprintf(out, capacity, "shortest not known"), capacity);
  return Written(std::snprintf(out, capacity, "shortest %s%d", s.shortestExact ? "" : "at most ", s.shortest),
                 capacity);
}

}  // namespace

void SetPlayStatusSource(void (*read)(PlayStatus* status, unsigned long nowMs)) { source = read; }

bool ReadPlayStatus(PlayStatus* status, unsigned long nowMs) {
  *status = PlayStatus{};
  // The cleared struct holds 0 here, which would read as a known solution of no moves; the mark is
  // set before source runs, and stands when there is none.
  status->shortest = -1;
  if (!source) return false;
  source(status, nowMs);
  return true;
}

int FormatPlayTime(unsigned long ms, char* out, int capacity) {
  const unsigned long s = ms / 1000;
  // Whole seconds only, the rest dropped: 3723000 ms gives 1:02:03, and 59999 ms gives 0:59.
  if (s >= 3600)
    return Written(std::snprintf(out, capacity, "%lu:%02lu:%02lu", s / 3600, s / 60 % 60, s % 60), capacity);
  return Written(std::snprintf(out, capacity, "%lu:%02lu", s / 60, s % 60), capacity);
}

int FormatPlayStatus(const PlayStatus& s, char* out, int capacity) {
  if (capacity <= 0) return 0;
  out[0] = '\0';
  if (s.kind == PuzzleKind::None) return 0;
  char name[64], time[32];
  PuzzleName(s, true, name, sizeof name);
  FormatPlayTime(s.timeMs, time, sizeof time);
  // The bytes C2 B7 are the middle dot in UTF-8, so the length returned counts bytes, not
  // characters.
  return Written(std::snprintf(out, capacity, "%s \xC2\xB7 %d move%s \xC2\xB7 %s%s", name, s.moves, Plural(s.moves),
                               time, s.solved ? " \xC2\xB7 solved" : ""),
                 capacity);
}

int FormatSolvedNotice(const PlayStatus& s, char* out, int capacity) {
  char name[64], shortest[40], time[32], help[64] = "";
  PuzzleName(s, false, name, sizeof name);
  Shortest(s, shortest, sizeof shortest);
  FormatPlayTime(s.timeMs, time, sizeof time);
  // help starts empty, so a solve without help ends at the time. The hints are counted in the
  // text, while Solve is only named, however many moves it played.
  if (s.hintMoves > 0 && s.solveMoves > 0)
    std::snprintf(help, sizeof help, ", with %d hint%s and Solve", s.hintMoves, Plural(s.hintMoves));
  else if (s.hintMoves > 0) std::snprintf(help, sizeof help, ", with %d hint%s", s.hintMoves, Plural(s.hintMoves));
  else if (s.solveMoves > 0) std::snprintf(help, sizeof help, ", with Solve");
  return Written(std::snprintf(out, capacity, "Solved %s in %d move%s (%s) in %s%s", name, s.moves, Plural(s.moves),
                               shortest, time, help),
                 capacity);
}

int FormatShareText(const PlayStatus& s, char* out, int capacity) {
  char name[64], shortest[40], time[32];
  // A numbered puzzle is shared by its bare number, "Kelvor 12345"; the other kinds keep their
  // name, as in "Kelvor Daily 2027-01-04".
  if (s.kind == PuzzleKind::Numbered) std::snprintf(name, sizeof name, "%ld", s.number);
  else PuzzleName(s, true, name, sizeof name);
  Shortest(s, shortest, sizeof shortest);
  FormatPlayTime(s.timeMs, time, sizeof time);
  // Before the puzzle is solved only its name is shared, without moves or time.
  if (!s.solved) return Written(std::snprintf(out, capacity, "Kelvor %s", name), capacity);
  return Written(
      std::snprintf(out, capacity, "Kelvor %s: %d move%s (%s), %s", name, s.moves, Plural(s.moves), shortest, time),
      capacity);
}

void ShowSolvedNotice(const PlayStatus& status) {
  if (notice) {
    notice(status);
    return;
  }
  char line[256];
  FormatSolvedNotice(status, line, sizeof line);
  std::fprintf(stderr, "%s: %s\n", hostnames::programName, line);
}

void SetSolvedNotice(void (*show)(const PlayStatus& status)) { notice = show; }

void SetStatisticsCommand(int (*command)(const char* folder, bool reset)) { statisticsCommand = command; }

int RunStatisticsCommand(const char* folder, bool reset) {
  if (statisticsCommand) return statisticsCommand(folder, reset);
  std::fprintf(stderr, "%s: this program keeps no statistics\n", hostnames::programName);
  return 1;
}

}  // namespace host
