// Answer.cpp: the two lines of an answer; the second is empty for a drum that
// is already solved.
#include "solver/cli/Answer.h"

namespace solvecli {

void PrintMoves(std::FILE* out, const solver::Solution& solution) {
  std::fprintf(out, "%d\n", solution.length);
  for (int i = 0; i < solution.length; ++i)
    std::fprintf(out, "%s%s", i ? " " : "", solver::MoveName(solution.moves[i]));
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace solvecli
