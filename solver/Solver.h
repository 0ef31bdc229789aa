// Solver.h: shortest move sequences back to solved (optimal, by IDA* over
// pattern-database bounds) and near-shortest ones at once (SolveFast).
#pragma once

#include "solver/Position.h"

namespace solver {

constexpr int MaxSolution = 40;

struct Solution {
  int length;
  Move moves[MaxSolution];
};

struct SolveOptions {
  bool progress = false;              // depth and nodes per second on stderr
  const char* cacheFolder = nullptr;  // null: $XDG_CACHE_HOME/kelvor or ~/.cache/kelvor
};

// Builds (or loads from the cache) the tables on first use. false + a one-line
// reason in error when the tables cannot be had.
bool SolveOptimal(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity);
bool SolveFast(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity);

}  // namespace solver
