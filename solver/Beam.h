// Beam.h: the quick search behind SolveFast, a beam over canonical move
// sequences (Stretches.h) guided by the pair values.
#pragma once

#include "solver/SharedTables.h"

namespace solver {

// One beam: how many positions it keeps, and the longest answer it may give
// (0: MaxSolution). It walks at most that less the perimeter's depth before
// it must have met the perimeter, so a beam allowed less gives shorter
// answers and costs less when it misses.
struct BeamShape {
  int width;
  int longest;
};

// From this many children a beam's step puts the best of them in order by
// counting their scores on all its threads, below it by selecting and
// sorting them on one: the order is the same either way.
inline constexpr int CountedFrom = 16384;

// A short solution soon: a beam searched on the pair values until it meets
// the perimeter, then the perimeter's exact way down, each step's positions
// shared out among up to threads threads (the answer is the same for any
// number). false when the beam finds none.
bool SearchBeam(const Tables& t, const Code& start, BeamShape shape, Solution* out, int threads = 1,
                int countedFrom = CountedFrom);

// The quick answer's beams, tried in turn: a wider beam finds the perimeter
// where a narrower one missed it, and a shorter way, but costs more. Of 260
// random positions the first answered 149, the second 96 and the third the
// other 15; the last is for the rare position all three miss.
inline constexpr BeamShape QuickBeams[] = {{1000, 36}, {4000, 38}, {16000, 39}, {25000, 0}};

// QuickBeams in turn; false only when every one missed.
bool SearchQuick(const Tables& t, const Code& start, Solution* out, int threads);

}  // namespace solver
