// Solver.h: shortest move sequences back to solved (optimal, by IDA* over
// pattern-database bounds) and near-shortest ones at once (SolveFast).
//
// Errors: every call of the library that can fail returns false and writes
// a one-line reason (no program name, no newline) into the caller's buffer
// error of capacity bytes; the caller prints it its own way.
#pragma once

#include "solver/Position.h"

namespace solver {

constexpr int MaxSolution = 40;

struct Solution {
  int length;
  Move moves[MaxSolution];
};

// What the solver has to tell the user while it works, handed to the caller
// to print as it prints its own messages. A null function: not said.
struct Notices {
  void* context = nullptr;
  // A whole line: before a table build, what is built, where it is kept and
  // about how long it takes; tables that could not be kept, and why; with
  // SolveOptions::progress, how long each table took to load.
  void (*line)(void* context, const char* text) = nullptr;
  // How a table build is going, every layer or so: text says where it is
  // (the whole state, not an addition); done once at the end. Callers set
  // it where someone watches (a terminal, or when asked to).
  void (*progress)(void* context, const char* text, bool done) = nullptr;
  // The same as a number for a bar: the share of the build's expected time
  // that is done, 0 to 100, at its start, after each table or layer, and
  // 100 at its end.
  void (*percent)(void* context, int percent) = nullptr;
};

struct SolveOptions {
  bool progress = false;              // depth and nodes per second on stderr, table load times
  const char* cacheFolder = nullptr;  // null: $XDG_CACHE_HOME/kelvor or ~/.cache/kelvor
  // Depth of the perimeter table; 0: the full one (PerimeterDepth). Tests
  // use a small one, built in a moment. The process keeps one set of
  // tables: the depth of the first use holds.
  int perimeterDepth = 0;
  const Notices* notices = nullptr;
};

// Builds (or loads from the cache) the tables on first use. false + a one-line
// reason in error when the tables cannot be had.
bool SolveOptimal(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity);
bool SolveFast(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity);

}  // namespace solver
