// Answer.h: how kelvor-solve prints a solution: the number of moves alone on
// the first line, then the moves in the short notation on the second.
#pragma once

#include <cstdio>

#include "solver/Solver.h"

namespace solvecli {

void PrintMoves(std::FILE* out, const solver::Solution& solution);

}  // namespace solvecli
