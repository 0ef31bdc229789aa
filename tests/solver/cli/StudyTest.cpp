// StudyTest.cpp: kelvor-solve --bfs hands the count to the solver's
// breadth-first study and prints it: 240 solved positions at distance 0.
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

class Study : public SolveTest {};

TEST_F(Study, BreadthFirstCountsStartFromTheSolvedPositions) {
  e2e::RunResult run = Solve({"--bfs", "2"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  auto has = [&](const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  };
  EXPECT_TRUE(has("0 240")) << run.out;
}

}  // namespace
}  // namespace solvertest
