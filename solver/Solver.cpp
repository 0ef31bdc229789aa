// Solver.cpp: the solver's entry points: check the position, get the shared
// pattern table, run the search.
#include "solver/Solver.h"

#include <new>

#include "solver/Beam.h"
#include "solver/Failure.h"
#include "solver/Search.h"
#include "solver/TableCache.h"

namespace solver {

namespace {

// The shared tables for a valid position; null after reporting why not.
const Tables* Prepare(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  out->length = 0;
  if (!IsValid(p)) {
    Fail(error, capacity, "not a position the drum can be in");
    return nullptr;
  }
  return SharedTables(o, error, capacity);
}

// Runs a search on the shared tables: false with the reason when there are
// none, no solution fits MaxSolution, or memory runs out. The searches
// themselves allocate little (the beams, a few hundred tasks, the threads'
// stacks), but once the tables are mapped under a tight limit on memory that
// little may not fit; caught here, as the table builds are caught in
// LoadOrBuild.cpp, so that the caller gets a reason rather than an abort.
template <class Search>
bool Run(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity, const Search& search) {
  try {
    const Tables* tables = Prepare(p, o, out, error, capacity);
    if (!tables) return false;
    if (search(*tables, Encode(p))) return true;
    return Fail(error, capacity, "no solution within %d moves", MaxSolution);
  } catch (const std::bad_alloc&) {
    out->length = 0;
    return Fail(error, capacity, "not enough memory for the search%s", MemoryLimitNote().c_str());
  }
}

}  // namespace

bool SolveOptimal(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  return Run(p, o, out, error, capacity, [&](const Tables& tables, const Code& c) {
    return SearchOptimal(tables, c, o.progress, out, nullptr, SearchThreads());
  });
}

bool SolveFast(const Position& p, const SolveOptions& o, Solution* out, char* error, int capacity) {
  // The beams of SearchQuick answer every position tried so far (see
  // docs/SOLVER.md); should all of them miss one, an answer that takes long
  // is still better than none, so the optimal search gives it.
  return Run(p, o, out, error, capacity, [&](const Tables& tables, const Code& c) {
    return SearchQuick(tables, c, out, SearchThreads()) ||
           SearchOptimal(tables, c, o.progress, out, nullptr, SearchThreads());
  });
}

}  // namespace solver
