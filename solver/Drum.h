// Drum.h: the drum's shape as the solver numbers it. 26 slots, column by
// column A..E, top first: the long columns A, C and D have six (an end slot
// at the top, four ring slots, an end slot at the bottom), the short columns
// B and E four ring slots. The upper ring is the top two ring slots of every
// column, the lower ring the bottom two.
#pragma once

namespace solver {

constexpr int SlotCount = 26;
constexpr int ColumnCount = 5;
constexpr int LongColumnCount = 3;

// The four ring slots of each column A..E, top first.
inline constexpr int ColumnRingSlots[ColumnCount][4] = {
    {1, 2, 3, 4}, {6, 7, 8, 9}, {11, 12, 13, 14}, {17, 18, 19, 20}, {22, 23, 24, 25}};

// The end slots of the long columns A, C, D: the top ones hold balls while
// the columns are raised, the bottom ones while they are lowered.
inline constexpr int TopEnds[LongColumnCount] = {0, 10, 16};
inline constexpr int BottomEnds[LongColumnCount] = {5, 15, 21};

// The five moves of one ball drag. Upper/Lower: one RotateUpperRing/RotateLowerRing
// (A->B->C->D->E); UpperBack/LowerBack: the other way (four of them);
// Slide: the long columns to their other position.
enum class Move : unsigned char { Upper, UpperBack, Lower, LowerBack, Slide };
constexpr int MoveCount = 5;

// The ring steps of a move, each -1, 0 or 1 (positive: A->B->C->D->E); a
// slide turns neither ring.
struct RingSteps {
  int upper, lower;
};
constexpr RingSteps StepsOf(Move m) {
  return {m == Move::Upper ? 1 : m == Move::UpperBack ? -1 : 0, m == Move::Lower ? 1 : m == Move::LowerBack ? -1 : 0};
}

}  // namespace solver
