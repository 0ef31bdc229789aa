// Solver.cpp: the solver's entry points: check the position, get the shared
// pattern table, run the search.
#include "solver/Solver.h"

#include <cstdio>
#include <string>

#include "solver/Beam.h"
#include "solver/Search.h"
#include "solver/TableCache.h"

namespace solver {

namespace {

constexpr int FastBeamWidth = 200;
constexpr int WideBeamWidth = 1000;

bool Fail(const std::string& why, char* error, int capacity) {
  if (error && capacity > 0) std::snprintf(error, capacity, "%s", why.c_str());
  return false;
}

// The shared tables for a valid position; null after reporting why not.
const Tables* Prepare(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  out->length = 0;
  if (!IsValid(p)) {
    Fail("not a position the drum can be in", error, capacity);
    return nullptr;
  }
  std::string why;
  const Tables* tables = SharedTables(o, &why);
  if (!tables) Fail(why, error, capacity);
  return tables;
}

const std::string TooLong = "no solution within " + std::to_string(MaxSolution) + " moves";

}  // namespace

bool SolveOptimal(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  const Tables* tables = Prepare(p, o, out, error, capacity);
  if (!tables) return false;
  if (!SearchOptimal(*tables, Encode(p), o.progress, out, nullptr, BuildThreads()))
    return Fail(TooLong, error, capacity);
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
    return Fail(TooLong, error, capacity);
  return true;
}

}  // namespace solver
