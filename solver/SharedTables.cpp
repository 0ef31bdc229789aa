// SharedTables.cpp: the one set of search tables of the process, loaded or
// built on first use (LoadOrBuild.h) and kept until exit.
#include "solver/SharedTables.h"

#include <mutex>

#include "solver/Failure.h"
#include "solver/LoadOrBuild.h"
#include "solver/TableCache.h"

namespace solver {

const Tables* SharedTables(const SolveOptions& o, char* error, int capacity) {
  static std::mutex lock;
  static PairTable pairs;
  static Perimeter perimeter;
  static Tables tables{&pairs, &perimeter};
  std::lock_guard<std::mutex> hold(lock);
  const int depth = o.perimeterDepth > 0 ? o.perimeterDepth : PerimeterDepth;
  if (perimeter.Ready() && perimeter.depth != depth) {
    Fail(error, capacity, "the search tables are already made with a perimeter of depth %d, not %d", perimeter.depth,
         depth);
    return nullptr;
  }
  if (!LoadOrBuildTables(o, BuildThreads(), &pairs, &perimeter, nullptr, error, capacity)) return nullptr;
  return &tables;
}

}  // namespace solver
