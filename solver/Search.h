// Search.h: the searches behind Solver.h over the position code. Both walk
// canonical move sequences only: between two slides the ring turns commute
// (the rings hold different cells), so a stretch of ring turns is one net
// turn of each ring, at most two steps either way, and two slides in a row
// cancel. Every shortest solution has this form.
#pragma once

#include <cstdint>
#include <string>

#include "solver/PairTable.h"
#include "solver/Perimeter.h"
#include "solver/Solver.h"

namespace solver {

// Depth of the shared perimeter: all positions within it, about 4.6 * 10^7
// up to colour names, fill a 512 MB table.
constexpr int PerimeterDepth = 17;

struct Tables {
  const PairTable* pairs;
  const Perimeter* perimeter;
};

// Lower bound on the moves from c to solved: exact within the perimeter,
// else the larger of the pair bound and the perimeter's depth + 1.
inline int LowerBound(const Tables& t, const Code& c) {
  const int h = PairBound(*t.pairs, c);
  if (h > t.perimeter->depth) return h;
  const int d = t.perimeter->Distance(CanonicalNumber(c));
  return d >= 0 ? d : t.perimeter->depth + 1;
}

// Appends the moves from c, a perimeter position d from solved, to solved:
// each one to a position one nearer.
void WalkDown(const Perimeter& perimeter, Code c, int d, Solution* path);

// The tables shared by the searches, loaded or built on first use from the
// options' cache folder (SharedTables.cpp). Null with a reason in error when
// they cannot be had.
const Tables* SharedTables(const SolveOptions& o, char* error, int capacity);

// IDA* with LowerBound on the given number of threads. nodes (may be null)
// counts the positions expanded. false only when no solution fits MaxSolution.
bool SearchOptimal(const Tables& t, const Code& start, bool progress, Solution* out, std::uint64_t* nodes,
                   int threads);

// A short solution soon: a beam of width positions searched on the pair
// values until it meets the perimeter, then the perimeter's exact way
// down. false when the beam finds none within MaxSolution.
bool SearchBeam(const Tables& t, const Code& start, int width, Solution* out);

}  // namespace solver
