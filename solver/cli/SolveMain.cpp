// SolveMain.cpp: kelvor-solve, the solver's command: reads the options, then
// solves a --layout or the end of a --script replay, or runs a study.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "moves/MoveLayer.h"
#include "solver/Solver.h"
#include "solver/cli/Answer.h"
#include "solver/cli/CommandLine.h"
#include "solver/cli/Layout.h"
#include "solver/cli/Replay.h"
#include "solver/cli/Study.h"

namespace {

int SolveLayout(const solvecli::CommandLine& line, const solver::SolveOptions& options) {
  solver::Position start{};
  char error[256];
  if (!solvecli::ParseLayout(line.layout, line.lowered, &start, error, sizeof error)) {
    std::fprintf(stderr, "kelvor-solve: %s\n", error);
    return 2;
  }
  solver::Solution solution{};
  if (!solver::IsSolved(start)) {
    bool ok = line.fast ? solver::SolveFast(start, options, &solution, error, sizeof error)
                        : solver::SolveOptimal(start, options, &solution, error, sizeof error);
    if (!ok) {
      std::fprintf(stderr, "kelvor-solve: %s\n", error);
      return 1;
    }
  }
  solvecli::PrintMoves(stdout, solution);
  return 0;
}

// The replayed program and its host may write on stdout (a help-viewer
// request is reported there): those lines go to stderr, so that stdout
// carries the answer alone and an --as-script answer can be appended as is.
int SolveScript(const solvecli::CommandLine& line, const solver::SolveOptions& options) {
  std::fflush(stdout);
  int answer = dup(STDOUT_FILENO);
  std::FILE* out = answer >= 0 ? fdopen(answer, "w") : nullptr;
  if (!out || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::perror("kelvor-solve: stdout");
    return 1;
  }
  if (!std::getenv("KELVOR_CLOCK"))
    std::fprintf(stderr, "kelvor-solve: KELVOR_CLOCK is not set: a shuffle in %s follows this run's clock\n",
                 line.script);
  solvecli::ReplayJob job{line.script, line.asScript, line.fast, options, out};
  return solvecli::RunReplay(job);
}

}  // namespace

int main(int argc, char** argv) {
  // A replayed script may take moves back and make them again, as the game does.
  moves::InstallMoveLayer();
  solvecli::CommandLine line;
  char error[512];
  switch (solvecli::ParseCommandLine(argc, argv, &line, error, sizeof error)) {
    case solvecli::ParseResult::Help: std::fputs(solvecli::UsageText(), stdout); return 0;
    case solvecli::ParseResult::Error: std::fprintf(stderr, "%s\n", error); return 2;
    case solvecli::ParseResult::Run: break;
  }
  solver::SolveOptions options;
  options.progress = line.progress;
  switch (line.task) {
    case solvecli::Task::Layout: return SolveLayout(line, options);
    case solvecli::Task::Script: return SolveScript(line, options);
    case solvecli::Task::Stats: return solvecli::RunStats(line.statsCount, line.seed, options);
    case solvecli::Task::Bfs: return solvecli::RunBfs(line.bfsDepth, options);
  }
  return 2;
}
