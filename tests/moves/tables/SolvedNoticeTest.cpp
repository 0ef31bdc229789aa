// SolvedNoticeTest.cpp: the solved notice of a headless run with the
// solver's real tables. A script opens a numbered puzzle and plays Solve:
// stderr's one notice line has moves at least the shortest and the shortest
// equal to kelvor-solve --puzzle's optimal answer; the run's solve is in the
// device folder's statistics afterwards, as help.
#include <cstdlib>
#include <regex>

#include "tests/e2e/Harness.h"

namespace {

const std::string Cache = "XDG_CACHE_HOME=" KELVOR_BINARY_DIR "/solver-cli-cache";

class SolvedNotice : public e2e::HostTest, public ::testing::WithParamInterface<long> {};

TEST_P(SolvedNotice, SolvePrintsTheNoticeWithTheOptimalShortest) {
  const long number = GetParam();
  const std::string root = Path("root");
  e2e::RunSpec spec = e2e::Spec(
      {"--headless", "--device-root", root, "--script", Script("puzzle " + std::to_string(number) + "\nsolve\n")},
      {Cache});
  spec.timeoutMs = 300000;
  e2e::RunResult run = RunKelvor(spec);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::regex notice("kelvor: Solved puzzle " + std::to_string(number) +
                          " in (\\d+) moves \\(shortest (\\d+)\\) in \\d+:\\d\\d, with Solve");
  std::smatch found;
  int notices = 0;
  int moves = -1, shortest = -1;
  for (const std::string& line : e2e::Lines(run.err)) {
    if (line.find("Solved") == std::string::npos) continue;
    ++notices;
    ASSERT_TRUE(std::regex_match(line, found, notice)) << line;
    moves = std::atoi(found[1].str().c_str());
    shortest = std::atoi(found[2].str().c_str());
  }
  EXPECT_EQ(notices, 1) << run.err;

  e2e::RunSpec solve = e2e::Spec({"--puzzle", std::to_string(number)}, {Cache});
  solve.timeoutMs = 300000;
  e2e::RunResult optimal = e2e::RunProcess(KELVOR_BINARY_DIR "/kelvor-solve", solve);
  ASSERT_EQ(optimal.exitStatus, 0) << optimal.err;
  EXPECT_EQ(shortest, std::atoi(optimal.out.c_str()));
  EXPECT_GE(moves, shortest);
  EXPECT_GE(shortest, 20) << "the puzzle is well mixed";

  e2e::RunResult statistics = RunKelvor(e2e::Spec({"--statistics", "--device-root", root}));
  ASSERT_EQ(statistics.exitStatus, 0) << statistics.err;
  EXPECT_NE(statistics.out.find("puzzles started:          1\n"), std::string::npos) << statistics.out;
  EXPECT_NE(statistics.out.find("puzzles solved:           1\n"), std::string::npos) << statistics.out;
  EXPECT_NE(statistics.out.find("solved without help:      0\n"), std::string::npos) << statistics.out;
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolvedNotice, ::testing::Values(12345L, 7L));

class SolvedAfterContinue : public e2e::HostTest {};

// The first session makes two moves of puzzle 12345, 65 s apart (a
// script's time line stands for them), and ends as a kill would (no end
// line). Continued, a restart goes back to the
// puzzle's start, so its moves were kept, and Solve from there solves in
// exactly the shortest, in the time carried on; the statistics count the
// puzzle once.
TEST_F(SolvedAfterContinue, MovesTimeAndStatisticsGoOn) {
  const std::string root = Path("root");
  e2e::RunResult first = RunKelvor(e2e::Spec({"--headless", "--device-root", root, "--script",
                                              Script("puzzle 12345\ndrag 120 123 100 123 4\ntime 65000\n"
                                                     "drag 120 190 100 190 4\n",
                                                     "first.script")}));
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  e2e::RunSpec spec = e2e::Spec(
      {"--headless", "--continue", "--device-root", root, "--script", Script("restart\nsolve\n", "second.script")},
      {Cache});
  spec.timeoutMs = 300000;
  e2e::RunResult second = RunKelvor(spec);
  ASSERT_EQ(second.exitStatus, 0) << second.err;
  std::smatch found;
  ASSERT_TRUE(
      std::regex_search(second.err, found,
                        std::regex("kelvor: Solved puzzle 12345 in (\\d+) moves \\(shortest (\\d+)\\) in 1:(\\d\\d), "
                                   "with Solve\n")))
      << second.err;
  EXPECT_EQ(found[1].str(), found[2].str()) << "Solve from the restarted start plays a shortest solution";
  // 65 s before the continue, then Solve's pause of 0.3 s between its
  // drags (a headless run's pauses pass at once on its clock).
  const int moves = std::atoi(found[1].str().c_str());
  EXPECT_EQ(std::atoi(found[3].str().c_str()), (65000 + (moves - 1) * 300) / 1000 - 60);
  e2e::RunResult statistics = RunKelvor(e2e::Spec({"--statistics", "--device-root", root}));
  EXPECT_NE(statistics.out.find("puzzles started:          1\n"), std::string::npos) << statistics.out;
  EXPECT_NE(statistics.out.find("puzzles solved:           1\n"), std::string::npos) << statistics.out;
}

}  // namespace
