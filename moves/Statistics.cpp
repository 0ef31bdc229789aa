// Statistics.cpp: the statistics' rules and their file's text: one
// "name value" line each under a first line naming the format.
#include "moves/Statistics.h"

#include <cstdio>
#include <cstring>

namespace moves {

namespace {

// The player's figures are turned into the file's text and back, and each solve is folded into
// them. One table, Fields, drives both FormatStatistics and ParseStatistics, so the order written
// and the names accepted cannot drift apart. Dates travel as YYYYMMDD numbers and become day
// counts only inside DaysBetween, on which the streak rules rest. Nothing here touches a file or
// the clock: the caller passes in today and the text.
constexpr const char* Header = "kelvor statistics 1";

// One line of the file: its name, the member it fills and the smallest value accepted. least is -1
// where -1 stands for "none yet", otherwise 0.
struct Field {
  const char* name;
  long Statistics::*value;
  long least;
};
const Field Fields[] = {
    {"started", &Statistics::started, 0},
    {"solved", &Statistics::solved, 0},
    {"solved-without-help", &Statistics::solvedWithoutHelp, 0},
    {"best-time-ms", &Statistics::bestTimeMs, -1},
    {"fewest-over-shortest", &Statistics::fewestOver, -1},
    {"daily-streak", &Statistics::dailyStreak, 0},
    {"best-daily-streak", &Statistics::bestDailyStreak, 0},
    {"last-daily", &Statistics::lastDaily, 0},
};

// Days since 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
long DayNumber(long date) {
  long y = date / 10000, m = date / 100 % 100, d = date % 100;
  // January and February count with the year before, which puts a leap day at the end of its year.
  // 19700101 gives y 1969, era 4, yoe 369, doy 306, and so day 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// snprintf returns the length the text would have had; cut to what fits, used can never pass the
// buffer's end. An error counts as nothing written.
int Written(int n, int capacity) { return n < 0 ? 0 : n >= capacity ? capacity - 1 : n; }

}  // namespace

Statistics NoStatistics() { return Statistics{0, 0, 0, -1, -1, 0, 0, 0}; }

long DaysBetween(long a, long b) { return DayNumber(b) - DayNumber(a); }

int FormatStatistics(const Statistics& s, char* out, int capacity) {
  int used = Written(std::snprintf(out, capacity, "%s\n", Header), capacity);
  for (const Field& f : Fields)
    used += Written(std::snprintf(out + used, capacity - used, "%s %ld\n", f.name, s.*f.value), capacity - used);
  return used;
}

// Reads strictly: an unknown name, a repeated one or a malformed value fails the whole text. A
// field that is absent keeps its NoStatistics value. On failure *s may already hold the lines read
// before the bad one.
bool ParseStatistics(const char* text, Statistics* s, char* why, int capacity) {
  *s = NoStatistics();
  const size_t headerLength = std::strlen(Header);
  if (std::strncmp(text, Header, headerLength) != 0 || text[headerLength] != '\n') {
    std::snprintf(why, capacity, "line 1: not \"%s\"", Header);
    return false;
  }
  const char* at = text + headerLength + 1;
  int line = 1;
  bool seen[sizeof Fields / sizeof Fields[0]] = {};
  while (*at) {
    ++line;
    const char* end = std::strchr(at, '\n');
    if (!end) {
      std::snprintf(why, capacity, "line %d: cut short", line);
      return false;
    }
    bool known = false;
    for (size_t i = 0; i < sizeof Fields / sizeof Fields[0] && !known; ++i) {
      const size_t n = std::strlen(Fields[i].name);
      // The space after the name must match too: "solved" also begins "solved-without-help", but
      // there the next character is '-'.
      if (static_cast<size_t>(end - at) <= n + 1 || std::strncmp(at, Fields[i].name, n) != 0 || at[n] != ' ') continue;
      const char* digits = at + n + 1;
      bool negative = digits[0] == '-';
      long value = 0;
      const char* d = digits + negative;
      // A break leaves known false, so the line is refused: here for a lone minus sign or more
      // than 12 digits.
      if (d == end || end - d > 12) break;
      for (; d < end && *d >= '0' && *d <= '9'; ++d) value = value * 10 + (*d - '0');
      if (d != end || seen[i]) break;
      if (negative) value = -value;
      if (value < Fields[i].least) break;
      s->*Fields[i].value = value;
      seen[i] = known = true;
    }
    if (!known) {
      std::snprintf(why, capacity, "line %d: not a figure this version keeps", line);
      return false;
    }
    at = end + 1;
  }
  return true;
}

long CurrentStreak(const Statistics& s, long today) {
  // Solved yesterday or today, the streak still stands; the stored count itself is not changed
  // here.
  if (!s.lastDaily || DaysBetween(s.lastDaily, today) > 1) return 0;
  return s.dailyStreak;
}

void AddSolve(Statistics* s, const host::PlayStatus& status, long today) {
  ++s->solved;
  const bool helped = status.hintMoves > 0 || status.solveMoves > 0;
  // Both records need a solve without help; a helped one adds to solved and can still extend the
  // daily streak.
  if (!helped) {
    ++s->solvedWithoutHelp;
    const long ms = static_cast<long>(status.timeMs);
    if (s->bestTimeMs < 0 || ms < s->bestTimeMs) s->bestTimeMs = ms;
    // Only an exact shortest length gives a fair margin: 30 moves against 26 makes 4.
    if (status.shortest >= 0 && status.shortestExact) {
      const long over = status.moves - status.shortest;
      if (over >= 0 && (s->fewestOver < 0 || over < s->fewestOver)) s->fewestOver = over;
    }
  }
  // The daily streak: the daily puzzles solved on days in a row, each on
  // its own day.
  if (status.kind == host::PuzzleKind::Daily && status.date == today && s->lastDaily != today) {
    // From 20240131 to 20240201 is one day, so the streak grows by one; after a gap, or with no
    // daily before, it starts again at 1.
    s->dailyStreak = s->lastDaily && DaysBetween(s->lastDaily, today) == 1 ? s->dailyStreak + 1 : 1;
    s->lastDaily = today;
    if (s->dailyStreak > s->bestDailyStreak) s->bestDailyStreak = s->dailyStreak;
  }
}

int DescribeStatistics(const Statistics& s, long today, char* out, int capacity) {
  char best[32] = "none yet", over[32] = "none yet";
  if (s.bestTimeMs >= 0) host::FormatPlayTime(static_cast<unsigned long>(s.bestTimeMs), best, sizeof best);
  if (s.fewestOver >= 0) std::snprintf(over, sizeof over, "%ld", s.fewestOver);
  return Written(
      std::snprintf(out, capacity,
                    "puzzles started:          %ld\n"
                    "puzzles solved:           %ld\n"
                    "solved without help:      %ld\n"
                    "best time:                %s\n"
                    "fewest moves over the shortest: %s\n"
                    "daily streak:             %ld (best %ld)\n",
                    s.started, s.solved, s.solvedWithoutHelp, best, over, CurrentStreak(s, today), s.bestDailyStreak),
      capacity);
}

}  // namespace moves
