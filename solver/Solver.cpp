// Solver.cpp: the solver's entry points: check the position, get the shared
// pattern table, run the search.
#include "solver/Solver.h"

#include "solver/Failure.h"
#include "solver/Search.h"
#include "solver/TableCache.h"

namespace solver {

namespace {

constexpr int FastBeamWidth = 200;
constexpr int WideBeamWidth = 1000;

// The shared tables for a valid position; null after reporting why not.
const Tables* Prepare(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  out->length = 0;
  if (!IsValid(p)) {
    Fail(error, capacity, "not a position the drum can be in");
    return nullptr;
  }
  return SharedTables(o, error, capacity);
}

bool TooLong(char* error, int capacity) { return Fail(error, capacity, "no solution within %d moves", MaxSolution); }

}  // namespace

bool SolveOptimal(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  const Tables* tables = Prepare(p, o, out, error, capacity);
  if (!tables) return false;
  if (!SearchOptimal(*tables, Encode(p), o.progress, out, nullptr, BuildThreads()))
    return TooLong(error, capacity);
  return true;
}

bool SolveFast(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  const Tables* tables = Prepare(p, o, out, error, capacity);
  if (!tables) return false;
  // A narrow beam first, a wide one when it misses; the optimal search
  // always answers.
  const Code c = Encode(p);
  if (!SearchBeam(*tables, c, FastBeamWidth, out) && !SearchBeam(*tables, c, WideBeamWidth, out) &&
      !SearchOptimal(*tables, c, o.progress, out, nullptr, BuildThreads()))
    return TooLong(error, capacity);
  return true;
}

}  // namespace solver
