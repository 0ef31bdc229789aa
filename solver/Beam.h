// Beam.h: the quick search behind SolveFast, a beam over canonical move
// sequences (Stretches.h) guided by the pair values.
#pragma once

#include "solver/SharedTables.h"

namespace solver {

// A short solution soon: a beam of width positions searched on the pair
// values until it meets the perimeter, then the perimeter's exact way
// down. false when the beam finds none within MaxSolution.
bool SearchBeam(const Tables& t, const Code& start, int width, Solution* out);

}  // namespace solver
