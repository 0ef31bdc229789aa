// Study.h: kelvor-solve --stats N --seed S (the distances of random
// positions) and --bfs D (how many positions lie at each distance), run by
// the solver library.
#pragma once

#include "solver/Solver.h"

namespace solvecli {

// Exit status: 0 printed, 1 the study could not run (reason on stderr).
int RunStats(int count, unsigned seed, const solver::SolveOptions& options);
int RunBfs(int depth, const solver::SolveOptions& options);

}  // namespace solvecli
