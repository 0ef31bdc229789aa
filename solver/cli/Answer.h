// Answer.h: how kelvor-solve gives a solution: the number of moves alone on
// the first line, then the moves in the short notation on the second,
// written whole or not at all.
#pragma once

#include <cstddef>

#include "solver/Solver.h"

namespace solvecli {

// Room for the two lines of any solution.
constexpr int AnswerCapacity = 16 + 3 * solver::MaxSolution;

// The two lines into out; returns their length.
int FormatMoves(const solver::Solution& solution, char* out, int capacity);

// Writes an answer to fd whole. When it cannot, says why on stderr (a
// regular file is left as it was before) and returns false.
bool WriteAnswer(int fd, const char* text, std::size_t length);

}  // namespace solvecli
