// Study.h: how far positions lie from solved: optimal distances of
// uniformly random positions, and exact counts of positions at each distance
// by breadth-first search. kelvor-solve --stats calls these.
//
// Every layout of the 23 balls over the 23 cells, either way up, can be
// reached: the ring turns, as permutations of the cells in both positions
// of the columns, generate all even permutations of the 23 cells (the tests
// show it: a 3-cycle lies in the group and its conjugates join all cells),
// which reach every layout since two balls of one colour can be swapped
// for free; and a slide changes the columns' position without moving a
// ball between cells. So a uniform random position is a uniform shuffle of the colours
// over the cells with a fair coin for the columns' position.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>

#include "solver/Solver.h"

namespace solver {

Position RandomPosition(std::mt19937_64& random);

// Solves n random positions (from seed) optimally and prints the number at
// each distance to out. false + a one-line reason on failure.
bool RunRandomStudy(int n, unsigned seed, const SolveOptions& o, std::FILE* out, char* error, int capacity);

constexpr std::uint64_t DistanceCountBudget = 8ull << 30;

// Prints the number of positions at distance 0, 1, 2, ... from solved, up to
// maxDepth. When the next distance would need more than budget bytes, the
// counts so far stand and it fails, saying how deep it went and why.
bool RunDistanceCounts(int maxDepth, const SolveOptions& o, std::FILE* out, char* error, int capacity,
                       std::uint64_t budget = DistanceCountBudget);

}  // namespace solver
