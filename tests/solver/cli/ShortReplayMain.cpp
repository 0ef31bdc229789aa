// ShortReplayMain.cpp: kelvor-solve's --script replay with a solver that
// needs no tables: an exhaustive search, deepening one move at a time, that
// answers drums a few moves from solved optimally and refuses the rest. The
// replay, the drag choice and the checks of every drag are the command's
// own, so sessions near solved run anywhere, the sanitizer pass included.
//   solve_replay_short --script FILE [--as-script]
#include <cstdio>

#include "moves/MoveLayer.h"
#include "platform/host/cli/Output.h"
#include "platform/host/script/ErrorLine.h"
#include "solver/cli/CommandLine.h"
#include "solver/cli/Replay.h"

namespace {

constexpr int Deepest = 5;

bool Search(const solver::Position& p, int left, solver::Solution* path) {
  if (solver::IsSolved(p)) return true;
  if (left == 0) return false;
  for (int m = 0; m < solver::MoveCount; ++m) {
    path->moves[path->length++] = static_cast<solver::Move>(m);
    if (Search(solver::Apply(p, static_cast<solver::Move>(m)), left - 1, path)) return true;
    --path->length;
  }
  return false;
}

bool SolveBySearch(const solver::Position& start, solver::Solution* solution, char* error, int capacity) {
  for (int depth = 0; depth <= Deepest; ++depth) {
    solution->length = 0;
    if (Search(start, depth, solution)) return true;
  }
  std::snprintf(error, capacity, "more than %d moves from solved", Deepest);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  host::SetToolName(solvecli::ToolName);
  cli::CheckOutputAtExit();
  moves::InstallMoveLayer();
  solvecli::CommandLine line;
  char error[512];
  if (solvecli::ParseCommandLine(argc, argv, &line, error, sizeof error) != solvecli::ParseResult::Run ||
      line.task != solvecli::Task::Script || line.fast) {
    host::PrintErrorLine("solve_replay_short: usage: solve_replay_short --script FILE [--as-script]");
    return 2;
  }
  return solvecli::RunReplay({line.script, line.asScript, SolveBySearch});
}
