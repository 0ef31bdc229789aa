// SharedTables.h: the tables both searches use, the pattern table and the
// perimeter, with the lower bound they give; and the one set of them a
// process shares, loaded or built on first use.
#pragma once

#include <string>

#include "solver/PairTable.h"
#include "solver/Perimeter.h"
#include "solver/Solver.h"

namespace solver {

// Depth of the shared perimeter: all positions within it, about 3.1 * 10^7
// up to colour names, the mirror and the flip, fill a 512 MB table.
constexpr int PerimeterDepth = 18;

struct Tables {
  const PairTable* pairs;
  const Perimeter* perimeter;
};

// Lower bound on the moves from c to solved: exact within the perimeter,
// else the larger of the pair bound and the perimeter's depth + 1.
inline int LowerBound(const Tables& t, const Code& c) {
  const int h = PairBound(*t.pairs, c);
  if (h > t.perimeter->depth) return h;
  const int d = t.perimeter->DistanceOf(c);
  return d >= 0 ? d : t.perimeter->depth + 1;
}

// The tables shared by the searches, loaded or built on first use from the
// options' cache folder (a depth other than PerimeterDepth when the options
// ask for one). Null with a reason in error when they cannot be had.
const Tables* SharedTables(const SolveOptions& o, char* error, int capacity);

// The one estimate of a table build, as every place that gives it says it
// ("about 15 s and 610 MB"): the time on threads threads (at most eight
// count) and the size, of the pattern table and/or the perimeter of depth.
// The line before a build gives it for the machine; the README and the
// manual pages give it for the full tables on eight threads.
std::string BuildEstimate(bool pair, bool perimeter, int depth, int threads);

}  // namespace solver
