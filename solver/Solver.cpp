// Solver.cpp: interim entry points until the searches land: they report
// that no solver is available rather than answer.
#include "solver/Solver.h"

#include <cstdio>

namespace solver {

namespace {
bool NotYet(char* error, int capacity) {
  if (error && capacity > 0) std::snprintf(error, capacity, "the solver's searches are not built yet");
  return false;
}
}  // namespace

bool SolveOptimal(const Position&, const SolveOptions&, Solution* out, char* error, int capacity) {
  out->length = 0;
  return NotYet(error, capacity);
}

bool SolveFast(const Position&, const SolveOptions&, Solution* out, char* error, int capacity) {
  out->length = 0;
  return NotYet(error, capacity);
}

}  // namespace solver
