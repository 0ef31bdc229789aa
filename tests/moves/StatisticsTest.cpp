// StatisticsTest.cpp: the statistics' rules (what a solve adds, the daily
// streak over days in a row) and their file's text, which a damaged file
// must fail to read with the line that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "moves/Statistics.h"

namespace {

// A solved numbered puzzle with an exact shortest count. With both defaults left at 0 it is a
// solve without help; a nonzero hints or solveMoves makes it one with help.
host::PlayStatus Solve(int moves, int shortest, unsigned long ms, int hints = 0, int solveMoves = 0) {
  host::PlayStatus s{};
  s.kind = host::PuzzleKind::Numbered;
  s.number = 12;
  s.moves = moves;
  s.shortest = shortest;
  s.shortestExact = true;
  s.timeMs = ms;
  s.hintMoves = hints;
  s.solveMoves = solveMoves;
  s.solved = true;
  return s;
}

// Always 30 moves against 28 in 90000 ms, without help; the file test below reads that time back.
host::PlayStatus Daily(long date) {
  host::PlayStatus s = Solve(30, 28, 90000);
  s.kind = host::PuzzleKind::Daily;
  s.date = date;
  return s;
}

TEST(Statistics, SolvesWithoutHelpSetTheBestFigures) {
  moves::Statistics s = moves::NoStatistics();
  // This solve sets both figures, 200000 ms and 40 - 30 = 10 over. The next is slower but only 31
  // - 29 = 2 over, so the best time and the fewest over end up coming from different solves.
  moves::AddSolve(&s, Solve(40, 30, 200000), 20270104);
  moves::AddSolve(&s, Solve(31, 29, 250000), 20270104);
  moves::AddSolve(&s, Solve(29, 29, 10000, 3), 20270104);     // hints: counted as solved only
  moves::AddSolve(&s, Solve(29, 29, 5000, 0, 29), 20270104);  // Solve
  EXPECT_EQ(s.solved, 4);
  EXPECT_EQ(s.solvedWithoutHelp, 2);
  // The two solves with help took 10000 and 5000 ms at 0 over, so either would have replaced both
  // figures had it been counted.
  EXPECT_EQ(s.bestTimeMs, 200000);
  EXPECT_EQ(s.fewestOver, 2);
  host::PlayStatus guess = Solve(20, 10, 1000);
  guess.shortestExact = false;  // the page's "at most": no figure over the shortest
  moves::AddSolve(&s, guess, 20270104);
  EXPECT_EQ(s.fewestOver, 2);
  // An inexact shortest count holds back only the figure over the shortest; the time still counts,
  // and 1000 replaces 200000.
  EXPECT_EQ(s.bestTimeMs, 1000);
}

TEST(Statistics, TheDailyStreakCountsDaysInARow) {
  moves::Statistics s = moves::NoStatistics();
  // The streak runs 1, 2, 3, 3, 4. From 20261231 to 20270101 the numbers differ by 8870 but the
  // days by one, so dates cannot simply be subtracted.
  const long days[] = {20261230, 20261231, 20270101, 20270101, 20270102};
  for (long d : days) moves::AddSolve(&s, Daily(d), d);
  EXPECT_EQ(s.dailyStreak, 4) << "across the year's end, the same day once";
  // The day after the last daily keeps the streak, since that day's own daily can still be solved.
  EXPECT_EQ(moves::CurrentStreak(s, 20270103), 4);
  EXPECT_EQ(moves::CurrentStreak(s, 20270104), 0) << "a day went by without the daily";
  moves::AddSolve(&s, Daily(20270105), 20270105);
  // The last daily was on 20270102, so this one starts a new streak at 1, while the best keeps the
  // 4.
  EXPECT_EQ(s.dailyStreak, 1);
  EXPECT_EQ(s.bestDailyStreak, 4);
  // Yesterday's daily solved today does not count for the streak.
  moves::AddSolve(&s, Daily(20270105), 20270106);
  EXPECT_EQ(s.dailyStreak, 1);
  EXPECT_EQ(moves::DaysBetween(20240228, 20240301), 2) << "a leap year";
}

TEST(Statistics, TheFileTextReadsBackAndDamageIsNamed) {
  moves::Statistics s = moves::NoStatistics();
  moves::AddSolve(&s, Daily(20270104), 20270104);
  // Set by hand after the solve, so the value to read back is known.
  s.started = 7;
  char text[1024];
  moves::FormatStatistics(s, text, sizeof text);
  moves::Statistics back{};
  char why[160] = "";
  ASSERT_TRUE(moves::ParseStatistics(text, &back, why, sizeof why)) << why;
  EXPECT_EQ(back.started, 7);
  EXPECT_EQ(back.lastDaily, 20270104);
  EXPECT_EQ(back.bestTimeMs, 90000);

  const std::string good(text);
  struct Damage {
    std::string text;
    const char* why;
  };
  const Damage damaged[] = {
      {"", "line 1:"},
      {"kelvor statistics 2\nstarted 1\n", "line 1:"},
      {good + "colour 3\n", "line 10:"},
      {"kelvor statistics 1\nstarted 1\nstarted 2\n", "line 3:"},
      {"kelvor statistics 1\nsolved -4\n", "line 2:"},
      {"kelvor statistics 1\nsolved 12x\n", "line 2:"},
      {"kelvor statistics 1\nsolved 99999999999999999\n", "line 2:"},
      {"kelvor statistics 1\nsolved 4", "line 2: cut short"},
  };
  for (const Damage& d : damaged) {
    why[0] = '\0';
    EXPECT_FALSE(moves::ParseStatistics(d.text.c_str(), &back, why, sizeof why)) << d.text;
    // rfind from position 0 asks whether the message begins with the expected text, so the line
    // number has to come first.
    EXPECT_EQ(std::string(why).rfind(d.why, 0), 0u) << why << " for " << d.text;
  }
}

}  // namespace
