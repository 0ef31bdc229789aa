// Study.cpp: hands --stats to the solver library's study driver.
#include "solver/cli/Study.h"

#include <cstdio>

namespace solvecli {

int RunStats(int count, unsigned seed, const solver::SolveOptions& options) {
  (void)count;
  (void)seed;
  (void)options;
  std::fprintf(stderr, "kelvor-solve: --stats: the study is not in this build yet\n");
  return 1;
}

int RunBfs(int depth, const solver::SolveOptions& options) {
  (void)depth;
  (void)options;
  std::fprintf(stderr, "kelvor-solve: --bfs: the study is not in this build yet\n");
  return 1;
}

}  // namespace solvecli
