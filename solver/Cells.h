// Cells.h: the solver's compact code for a position. The 23 balls always fill
// 23 cells: the four slots of the short columns and, for each long column,
// the five slots its balls hold in the columns' current position (top cell
// first). A slide then moves no ball between cells, it only flips the
// position, and a ring turn is a permutation of cells that depends on it.
// A position is one 23-bit mask of cells per colour (the spares fill the
// rest) and the columns' position.
#pragma once

#include <cstdint>

#include "solver/Position.h"

namespace solver {

constexpr int CellCount = 23;
constexpr std::uint32_t AllCells = (1u << CellCount) - 1;

struct Code {
  std::uint32_t colour[ColourCount];  // cells of each four-ball colour
  bool raised;
};

// Slot of each cell, [raised][cell].
extern const signed char CellSlot[2][CellCount];

// p must be valid (IsValid).
Code Encode(const Position& p);
Position Decode(const Code& c);

// The four ring cells of column 0..4 (A..E) for the columns' position.
std::uint32_t ColumnRingCells(bool raised, int column);

// A permutation of cells applied to masks, one table per byte of the mask.
struct CellPermutation {
  std::uint32_t byte[3][256];
  std::uint32_t Apply(std::uint32_t mask) const {
    return byte[0][mask & 0xff] | byte[1][(mask >> 8) & 0xff] | byte[2][mask >> 16];
  }
};

// The permutation that sends each cell c to to[c], as mask tables.
CellPermutation PermutationOf(const int (&to)[CellCount]);

// The upper ring turned by upper steps and the lower ring by lower steps,
// each in -2..2 (positive: A->B->C->D->E), for the columns' position. The
// two rings hold different cells, so the order of the two turns is no matter.
const CellPermutation& RingTurn(bool raised, int upper, int lower);

// One move on a code: the rings through RingTurn, a slide by the flag alone.
Code ApplyMove(const Code& c, Move m);

bool IsSolved(const Code& c);

}  // namespace solver
