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
  e2e::RunSpec spec = e2e::Spec({"--headless", "--device-root", root, "--script",
                                 Script("puzzle " + std::to_string(number) + "\nsolve\n")},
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

}  // namespace
