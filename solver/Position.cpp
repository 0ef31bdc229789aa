// Position.cpp: the five moves on a position's 26 slots, the solved test and
// the validity check, from the program's own slot tables.
#include "solver/Position.h"

namespace solver {

namespace {

// Destination of each slot under one step of a ring (A->B->C->D->E->A).
constexpr int UpperRingStep[SlotCount] = {0,  6,  7,  3,  4,  5,  11, 12, 8,  9, 10, 17, 18,
                                          13, 14, 15, 16, 22, 23, 19, 20, 21, 1, 2,  24, 25};
// Both ring tables are permutations built from 5-cycles, here 3->8->13->19->24->3 and
// 4->9->14->20->25->4. The long columns' end slots (0, 5, 10, 15, 16, 21) map to themselves in
// both.
constexpr int LowerRingStep[SlotCount] = {0,  1,  2,  8,  9,  5,  6,  7,  13, 14, 10, 11, 12,
                                          19, 20, 15, 16, 17, 18, 24, 25, 21, 22, 23, 3,  4};

bool InLongColumn(int slot) { return slot <= 5 || (slot >= 10 && slot <= 21); }

// Each step reads q and writes r, so no ball is overwritten before it has moved; copying q into r
// first carries raised along.
Position Remap(const Position& p, const int (&step)[SlotCount], int times) {
  Position q = p;
  for (int t = 0; t < times; ++t) {
    Position r = q;
    for (int s = 0; s < SlotCount; ++s) r.slot[step[s]] = q.slot[s];
    q = r;
  }
  return q;
}

// Raised: rows 0-4 of the long columns one row down; lowered: rows 1-5 up.
Position Slide(const Position& p) {
  Position q = p;
  const int shift = p.raised ? 1 : -1;
  for (int s = 0; s < SlotCount; ++s)
    if (InLongColumn(s)) q.slot[s] = Empty;
  // Reading from p keeps the overlapping shift from losing balls. The Empty test also guards the
  // column ends: raised, slot 5 would spill into slot 6 of the next column; lowered, slot 0 would
  // write slot -1. So p must have its free ends empty, as IsValid demands.
  for (int s = 0; s < SlotCount; ++s)
    if (InLongColumn(s) && p.slot[s] != Empty) q.slot[s + shift] = p.slot[s];
  q.raised = !p.raised;
  return q;
}

}  // namespace

const char* MoveName(Move m) {
  switch (m) {
    case Move::Upper: return "U";
    case Move::UpperBack: return "U'";
    case Move::Lower: return "L";
    case Move::LowerBack: return "L'";
    case Move::Slide: return "S";
  }
  return "?";
}

Position Apply(const Position& p, Move m) {
  switch (m) {
    case Move::Upper: return Remap(p, UpperRingStep, 1);
    // Five steps bring a ring full circle, so four forward equal one back: slot 1 goes to 6, 11,
    // 17, then 22, the slot whose forward step leads to 1.
    case Move::UpperBack: return Remap(p, UpperRingStep, 4);
    case Move::Lower: return Remap(p, LowerRingStep, 1);
    case Move::LowerBack: return Remap(p, LowerRingStep, 4);
    case Move::Slide: return Slide(p);
  }
  return p;
}

// Neither raised nor the long columns' end slots are looked at, so a position can be solved with
// the columns up or down.
bool IsSolved(const Position& p) {
  for (const auto& column : ColumnRingSlots)
    for (int row = 1; row < 4; ++row)
      if (p.slot[column[row]] != p.slot[column[0]]) return false;
  return true;
}

Position StartPosition() {
  static constexpr signed char Start[SlotCount] = {5, 0, 0,     0, 0, Empty, 3, 3, 3,     3, 5, 4, 4,
                                                   4, 4, Empty, 5, 2, 2,     2, 2, Empty, 1, 1, 1, 1};
  Position p{};
  for (int s = 0; s < SlotCount; ++s) p.slot[s] = Start[s];
  p.raised = true;
  return p;
}

bool IsValid(const Position& p) {
  int count[BallColours] = {};
  for (int s = 0; s < SlotCount; ++s) {
    if (p.slot[s] == Empty) continue;
    // Must come before the count, which uses the colour as an array index.
    if (p.slot[s] < 0 || p.slot[s] > Spare) return false;
    ++count[p.slot[s]];
  }
  for (int c = 0; c < ColourCount; ++c)
    if (count[c] != 4) return false;
  if (count[Spare] != 3) return false;
  const int* emptyEnds = p.raised ? BottomEnds : TopEnds;
  for (int i = 0; i < LongColumnCount; ++i)
    if (p.slot[emptyEnds[i]] != Empty) return false;
  return true;  // 23 balls, 3 known empties: every other slot is full
}

}  // namespace solver
