// Study.h: kelvor-solve --stats N --seed S, the distance study of random
// positions, run by the solver library.
#pragma once

#include "solver/Solver.h"

namespace solvecli {

// Exit status: 0 printed, 1 the study could not run (reason on stderr).
int RunStats(int count, unsigned seed, const solver::SolveOptions& options);

}  // namespace solvecli
