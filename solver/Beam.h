// Beam.h: the quick search behind SolveFast, a beam over canonical move
// sequences (Stretches.h) guided by the pair values.
#pragma once

#include "solver/SharedTables.h"

namespace solver {

// One beam: how many positions it keeps, and how many moves it walks at
// most before it must have met the perimeter (0: up to MaxSolution). A beam
// that walks less gives shorter answers and costs less when it misses.
struct BeamShape {
  int width;
  int reach;
};

// A short solution soon: a beam searched on the pair values until it meets
// the perimeter, then the perimeter's exact way down, each step's positions
// shared out among up to threads threads (the answer is the same for any
// number). false when the beam finds none.
bool SearchBeam(const Tables& t, const Code& start, BeamShape shape, Solution* out, int threads = 1);

// The quick answer's beams, tried in turn: a wider beam finds the perimeter
// where a narrower one missed it, and a shorter way, but costs more. Of 260
// random positions the first answered 149, the second 96 and the third the
// other 15; the last is for the rare position all three miss.
inline constexpr BeamShape QuickBeams[] = {{1000, 18}, {4000, 20}, {16000, 21}, {25000, 0}};

// QuickBeams in turn; false only when every one missed.
bool SearchQuick(const Tables& t, const Code& start, Solution* out, int threads);

}  // namespace solver
