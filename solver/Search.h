// Search.h: the optimal search behind SolveOptimal, IDA* over canonical move
// sequences (Stretches.h) with the shared tables' bound.
#pragma once

#include <cstdint>

#include "solver/SharedTables.h"

namespace solver {

// IDA* with LowerBound on the given number of threads. nodes (may be null)
// counts the positions expanded. false only when no solution fits MaxSolution.
bool SearchOptimal(const Tables& t, const Code& start, bool progress, Solution* out, std::uint64_t* nodes, int threads);

}  // namespace solver
