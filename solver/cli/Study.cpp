// Study.cpp: --stats and --bfs, run by the solver library's study driver with
// the report going to stdout.
#include "solver/cli/Study.h"

#include <cstdio>

#include "platform/host/cli/Output.h"
#include "solver/Study.h"

namespace solvecli {

namespace {
int Report(bool ok, const char* error) {
  if (ok) return 0;
  cli::Say("%s", error);
  return 1;
}
}  // namespace

int RunStats(int count, unsigned seed, const solver::SolveOptions& options) {
  char error[256] = "";
  bool ok = solver::RunRandomStudy(count, seed, options, stdout, error, sizeof error);
  cli::FlushOutput();
  return Report(ok, error);
}

int RunBfs(int depth, const solver::SolveOptions& options) {
  char error[256] = "";
  bool ok = solver::RunDistanceCounts(depth, options, stdout, error, sizeof error);
  cli::FlushOutput();
  return Report(ok, error);
}

}  // namespace solvecli
