// ToolEnvironmentTest.cpp: both tools against the user's environment: --help
// and --version answer whatever it holds, the replay clock (the hosts' own
// hand-over to a continued session's second start) is never taken from it,
// and every message of kelvor-solve, the clock's included, names
// kelvor-solve.
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

const std::string GamePath() { return std::string(KELVOR_BINARY_DIR) + "/kelvor"; }

class ToolEnvironment : public SolveTest {};

TEST_F(ToolEnvironment, HelpAndVersionAnswerWhateverTheEnvironmentHolds) {
  const std::vector<std::string> environments[] = {
      {"KELVOR_CLOCK=25:99"},
      {"KELVOR_REPLAY_CLOCK=bad"},
      {"KELVOR_REPLAY_CLOCK=10:00:00.000"},
      {"HOME=relative/home", "XDG_CACHE_HOME=relative/cache", "XDG_DATA_HOME=relative/data"},
      {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR=/nonexistent", "DISPLAY=:1987"},
  };
  for (const std::string& tool : {GamePath(), SolvePath()})
    for (const char* option : {"--help", "--version"})
      for (const auto& env : environments) {
        SCOPED_TRACE(tool + " " + option + " with " + env[0]);
        e2e::RunResult run = e2e::RunProcess(tool, e2e::Spec({option}, env));
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out, "");
      }
}

// A time in the replay clock's place fixes nothing: the taskbar shows the
// clock the run was given, as without it.
TEST_F(ToolEnvironment, TheReplayClockIsNotTakenFromTheEnvironment) {
  e2e::RunResult plain = RunKelvor(e2e::Spec({"--headless", "--screenshot", Path("plain.png")},
                                             {"KELVOR_CLOCK=12:00:00.000", "KELVOR_REPLAY_CLOCK"}));
  ASSERT_EQ(plain.exitStatus, 0) << plain.err;
  for (const std::string& value : {std::string("10:00:00.000"), std::string("1:10:00:00.000"), std::string("bad")}) {
    SCOPED_TRACE(value);
    e2e::RunResult given = RunKelvor(e2e::Spec({"--headless", "--screenshot", Path("given.png")},
                                               {"KELVOR_CLOCK=12:00:00.000", "KELVOR_REPLAY_CLOCK=" + value}));
    ASSERT_EQ(given.exitStatus, 0) << given.err;
    EXPECT_EQ(given.err, "");
    EXPECT_EQ(Picture("given.png"), Picture("plain.png")) << "the replay clock came from the environment";
  }
}

TEST_F(ToolEnvironment, ABadClockIsNamedByTheToolThatRuns) {
  const std::string script = Script("tap 120 150\n");
  const std::string clockLine = "environment variable KELVOR_CLOCK: '25:99' is not a time HH:MM:SS.mmm\n";
  e2e::RunResult solve = Solve({"--script", script}, "25:99");
  EXPECT_EQ(solve.exitStatus, 2);
  EXPECT_EQ(solve.err, "kelvor-solve: " + clockLine);
  e2e::RunResult game = RunKelvor(e2e::Spec({"--headless", "--script", script}, {"KELVOR_CLOCK=25:99"}));
  EXPECT_EQ(game.exitStatus, 2);
  EXPECT_EQ(game.err, "kelvor: " + clockLine);
}

// The move layer's refusals during kelvor-solve's replay go through the one
// printer of messages, which names the tool that runs.
TEST_F(ToolEnvironment, TheMoveLayersLinesNameKelvorSolve) {
  e2e::RunResult run = Solve({"--script", Script("undo\nredo\n")});
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("kelvor-solve: ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace solvertest
