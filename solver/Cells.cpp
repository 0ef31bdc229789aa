// Cells.cpp: cell numbering, position code and the ring-turn tables, derived
// from the slot moves of Position.cpp so the two can never disagree.
#include "solver/Cells.h"

namespace solver {

// Raised, the long columns' cells are rows 0-4; lowered, rows 1-5.
const signed char CellSlot[2][CellCount] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25},
    {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25}};

namespace {

// The lookups for both positions of the columns. slotCell is the inverse of CellSlot, with -1 for
// a slot that is no cell in that position; columnRing holds each column's ring cells as a mask.
struct Tables {
  signed char slotCell[2][SlotCount];
  std::uint32_t columnRing[2][ColumnCount];
  CellPermutation turn[2][5][5];  // [raised][upper + 2][lower + 2]
};

// Where each cell goes under one slot-level move, found by moving a marker.
int CellAfter(bool raised, int cell, Move m, const Tables& t) {
  Position p{};
  for (int s = 0; s < SlotCount; ++s) p.slot[s] = Empty;
  // Every other cell gets ball 0, so that only the marked cell can match the 1 looked for after
  // the move.
  for (int c = 0; c < CellCount; ++c) p.slot[CellSlot[raised][c]] = 0;
  p.slot[CellSlot[raised][cell]] = 1;
  p.raised = raised;
  const Position q = Apply(p, m);
  for (int s = 0; s < SlotCount; ++s)
    if (q.slot[s] == 1) return t.slotCell[raised][s];
  return -1;
}

// The order matters: slotCell must be complete before the ring masks and CellAfter read it, and
// the single steps must be known before the turns are put together from them.
Tables MakeTables() {
  Tables t{};
  for (int r = 0; r < 2; ++r) {
    for (int s = 0; s < SlotCount; ++s) t.slotCell[r][s] = -1;
    for (int c = 0; c < CellCount; ++c) t.slotCell[r][CellSlot[r][c]] = static_cast<signed char>(c);
    for (int col = 0; col < ColumnCount; ++col)
      for (int s : ColumnRingSlots[col]) t.columnRing[r][col] |= 1u << t.slotCell[r][s];
  }
  for (int r = 0; r < 2; ++r) {
    int upperStep[CellCount], lowerStep[CellCount];
    for (int c = 0; c < CellCount; ++c) {
      upperStep[c] = CellAfter(r, c, Move::Upper, t);
      lowerStep[c] = CellAfter(r, c, Move::Lower, t);
    }
    for (int u = -2; u <= 2; ++u)
      for (int l = -2; l <= 2; ++l) {
        int to[CellCount];
        for (int c = 0; c < CellCount; ++c) {
          int d = c;
          // Five single steps bring a ring back to where it was, so a backward turn is made of
          // forward ones: -1 becomes 4 steps and -2 becomes 3.
          for (int i = 0; i < (u + 5) % 5; ++i) d = upperStep[d];
          for (int i = 0; i < (l + 5) % 5; ++i) d = lowerStep[d];
          to[c] = d;
        }
        t.turn[r][u + 2][l + 2] = PermutationOf(to);
      }
  }
  return t;
}

const Tables& Get() {
  // Built on the first call, once even when several threads arrive together, and only read
  // afterwards.
  static const Tables tables = MakeTables();
  return tables;
}

}  // namespace

// Each entry is the union of the targets of the cells set in that byte value, so Apply needs three
// lookups instead of a loop over cells. If to[9] is 3, byte[1][2] is 1 << 3, or 8. The last byte
// has only cells 16 to 22; its top bit is ignored.
CellPermutation PermutationOf(const int (&to)[CellCount]) {
  CellPermutation perm;
  for (int b = 0; b < 3; ++b)
    for (int v = 0; v < 256; ++v) {
      std::uint32_t out = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int c = b * 8 + bit;
        if (c < CellCount && (v >> bit & 1)) out |= 1u << to[c];
      }
      perm.byte[b][v] = out;
    }
  return perm;
}

// A spare sets no bit in any mask; Decode gets the spares back as the cells that no colour claims.
Code Encode(const Position& p) {
  Code c{};
  c.raised = p.raised;
  for (int cell = 0; cell < CellCount; ++cell) {
    const signed char colour = p.slot[CellSlot[p.raised][cell]];
    if (colour >= 0 && colour < ColourCount) c.colour[colour] |= 1u << cell;
  }
  return c;
}

Position Decode(const Code& c) {
  Position p{};
  // Slots that are no cell in this position keep Empty, as the loop below writes only the 23
  // cells.
  for (int s = 0; s < SlotCount; ++s) p.slot[s] = Empty;
  for (int cell = 0; cell < CellCount; ++cell) {
    signed char colour = Spare;
    for (int k = 0; k < ColourCount; ++k)
      if (c.colour[k] >> cell & 1) colour = static_cast<signed char>(k);
    p.slot[CellSlot[c.raised][cell]] = colour;
  }
  p.raised = c.raised;
  return p;
}

std::uint32_t ColumnRingCells(bool raised, int column) { return Get().columnRing[raised][column]; }

// The offset of 2 maps steps -2..2 to indexes 0..4; steps outside that range would read past the
// table.
const CellPermutation& RingTurn(bool raised, int upper, int lower) { return Get().turn[raised][upper + 2][lower + 2]; }

Code ApplyMove(const Code& c, Move m) {
  // A slide leaves the masks alone, because cells are numbered so that each ball keeps its cell
  // while the slots behind them change.
  if (m == Move::Slide) {
    Code d = c;
    d.raised = !c.raised;
    return d;
  }
  const RingSteps steps = StepsOf(m);
  const CellPermutation& perm = RingTurn(c.raised, steps.upper, steps.lower);
  Code d = c;
  for (int k = 0; k < ColourCount; ++k) d.colour[k] = perm.Apply(c.colour[k]);
  return d;
}

// A column counts as solved when one colour's mask equals its ring exactly, whichever colour that
// is. The ring is taken for the current position of the columns, so a raised and a lowered code
// can both be solved.
bool IsSolved(const Code& c) {
  for (int col = 0; col < ColumnCount; ++col) {
    const std::uint32_t ring = ColumnRingCells(c.raised, col);
    bool one = false;
    for (int k = 0; k < ColourCount; ++k)
      if (c.colour[k] == ring) one = true;
    if (!one) return false;
  }
  return true;
}

}  // namespace solver
