// Answer.cpp: the two lines of an answer (the second is empty for a drum
// that is already solved), and the one write that gives any answer out.
#include "solver/cli/Answer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/cli/Output.h"

namespace solvecli {

int FormatMoves(const solver::Solution& solution, char* out, int capacity) {
  int used = std::snprintf(out, capacity, "%d\n", solution.length);
  for (int i = 0; i < solution.length && used < capacity; ++i)
    used += std::snprintf(out + used, capacity - used, "%s%s", i ? " " : "", solver::MoveName(solution.moves[i]));
  if (used < capacity) used += std::snprintf(out + used, capacity - used, "\n");
  return used < capacity ? used : capacity - 1;
}

bool WriteAnswer(int fd, const char* text, std::size_t length) {
  if (cli::WriteWhole(fd, text, length)) return true;
  cli::Say("cannot write the answer: %s", std::strerror(errno));
  return false;
}

}  // namespace solvecli
