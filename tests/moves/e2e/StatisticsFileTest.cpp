// StatisticsFileTest.cpp: the statistics file in the device folder, through
// kelvor itself: a puzzle started in one session is counted in the next; a
// damaged file is set aside with one line and never stops a start; the
// reset asks first and clears only on "yes"; the file is written whole;
// bad --puzzle values (of kelvor and kelvor-solve) get one line and status 2.
#include "tests/e2e/Harness.h"

namespace {

// Each test runs kelvor as separate processes that meet only in one device folder, so what one run
// leaves there is what the next reads. The tests count from 0 and 1, so the folder must not carry
// figures over from another test.
class StatisticsFile : public e2e::HostTest {
 protected:
  std::string Root() { return Path("root"); }
  // Passes the option with nothing but --device-root, since kelvor refuses --statistics beside
  // --headless with status 2.
  e2e::RunResult Statistics(const char* option = "--statistics") {
    return RunKelvor(e2e::Spec({option, "--device-root", Root()}));
  }
};

TEST_F(StatisticsFile, APuzzleStartedIsCountedInTheNextSession) {
  e2e::RunResult none = Statistics();
  ASSERT_EQ(none.exitStatus, 0) << none.err;
  // The padding before the digit and the newline after it pin the whole figure: a count of 10 or
  // 21 would not match the lines for 0 or 1.
  EXPECT_NE(none.out.find("puzzles started:          0\n"), std::string::npos) << none.out;
  EXPECT_NE(none.out.find("best time:                none yet\n"), std::string::npos) << none.out;
  e2e::RunResult play = RunKelvor(e2e::Spec(
      {"--headless", "--device-root", Root(), "--puzzle", "42", "--script", Script("drag 120 123 100 123 4\n")}));
  ASSERT_EQ(play.exitStatus, 0) << play.err;
  EXPECT_EQ(play.err, "");
  e2e::RunResult after = Statistics();
  EXPECT_NE(after.out.find("puzzles started:          1\n"), std::string::npos) << after.out;
  std::string text;
  ASSERT_TRUE(e2e::ReadFile(Root() + "/statistics", &text));
  // rfind from position 0 can match only at the very start, so this checks a prefix and leaves the
  // lines after it free.
  EXPECT_EQ(text.rfind("kelvor statistics 1\nstarted 1\n", 0), 0u) << text;
  EXPECT_FALSE(e2e::Exists(Root() + "/statistics.new")) << "the new file is renamed over the old";
}

TEST_F(StatisticsFile, ADamagedFileIsSetAsideWithOneLine) {
  ASSERT_EQ(Statistics().exitStatus, 0);  // makes the folder
  ASSERT_TRUE(e2e::WriteFile(Root() + "/statistics", "kelvor statistics 1\nstarted lots\n"));
  e2e::RunResult play = RunKelvor(e2e::Spec(
      {"--headless", "--device-root", Root(), "--puzzle", "42", "--script", Script("drag 120 123 100 123 4\n")}));
  EXPECT_EQ(play.exitStatus, 0);
  EXPECT_EQ(play.err, "kelvor: the statistics file " + Root() +
                          "/statistics: line 2: not a figure this version keeps: set aside as "
                          "statistics.set-aside, the figures start anew\n");
  std::string aside;
  ASSERT_TRUE(e2e::ReadFile(Root() + "/statistics.set-aside", &aside));
  EXPECT_EQ(aside, "kelvor statistics 1\nstarted lots\n");
  // The 1 is this session's own puzzle counted from new figures; nothing of the damaged line is
  // carried over.
  EXPECT_NE(Statistics().out.find("puzzles started:          1\n"), std::string::npos);
}

TEST_F(StatisticsFile, TheResetAsksFirst) {
  // The result is not checked here; if this run failed to count its puzzle, the search for 1 below
  // would fail.
  RunKelvor(e2e::Spec(
      {"--headless", "--device-root", Root(), "--puzzle", "42", "--script", Script("drag 120 123 100 123 4\n")}));
  // No answer (stdin is empty): kept.
  e2e::RunResult kept = Statistics("--reset-statistics");
  EXPECT_EQ(kept.exitStatus, 0);
  EXPECT_NE(kept.out.find("Reset these statistics? Type yes to reset: \nkept as they are\n"), std::string::npos)
      << kept.out;
  EXPECT_NE(Statistics().out.find("puzzles started:          1\n"), std::string::npos);
  // After -c and its command, sh takes the next words as $0 and $1: here kelvor's path and the
  // folder, quoted so that spaces survive. A pipeline's status is its last command's, so
  // exitStatus is kelvor's, not echo's.
  e2e::RunResult reset = e2e::RunProcess(
      "/bin/sh",
      e2e::Spec({"-c", "echo yes | \"$0\" --reset-statistics --device-root \"$1\"", e2e::KelvorPath(), Root()}));
  EXPECT_EQ(reset.exitStatus, 0) << reset.err;
  // The question cannot satisfy this search, as a colon follows its last "reset".
  EXPECT_NE(reset.out.find("reset\n"), std::string::npos) << reset.out;
  EXPECT_NE(Statistics().out.find("puzzles started:          0\n"), std::string::npos);
}

TEST_F(StatisticsFile, BadPuzzleValuesAndCombinationsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // 0 and 1000000 lie just outside the range on either side, and daily2 would pass a check of the
  // prefix alone.
  const Case cases[] = {
      {{"--headless", "--puzzle", "0"}, "kelvor: --puzzle: '0' is not a puzzle number 1..999999 or daily\n"},
      {{"--headless", "--puzzle", "daily2"}, "kelvor: --puzzle: 'daily2' is not a puzzle number 1..999999 or daily\n"},
      {{"--headless", "--puzzle=1000000"}, "kelvor: --puzzle: '1000000' is not a puzzle number 1..999999 or daily\n"},
      {{"--continue", "--puzzle", "5"},
       "kelvor: --puzzle and --continue cannot be combined (a puzzle starts a new game)\n"},
      {{"--statistics", "--headless"},
       "kelvor: --statistics and --reset-statistics are given alone (with --device-root at most)\n"},
  };
  for (const Case& c : cases) {
    e2e::RunResult run = RunKelvor(e2e::Spec(c.args));
    EXPECT_EQ(run.exitStatus, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  // The third case mixes the spellings --puzzle=5 and --puzzle 6, which must count as the same
  // option.
  const Case solverCases[] = {
      {{"--puzzle", "x"}, "kelvor-solve: --puzzle: 'x' is not a puzzle number 1..999999 or daily\n"},
      {{"--puzzle"}, "kelvor-solve: --puzzle needs a value (a number 1..999999 or daily)\n"},
      {{"--puzzle=5", "--puzzle", "6"}, "kelvor-solve: --puzzle is given twice\n"},
      {{"--layout", "R", "--puzzle", "6"}, "kelvor-solve: --puzzle and --layout cannot be combined\n"},
  };
  for (const Case& c : solverCases) {
    // The solver's path is kelvor's with -solve added, so both programs must lie in the same
    // folder.
    e2e::RunResult run = e2e::RunProcess(e2e::KelvorPath() + "-solve", e2e::Spec(c.args));
    EXPECT_EQ(run.exitStatus, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
