// Moves.cpp: the ring turns and column shifts on ballSlot, the shuffle and
// the solved test. Each move remaps every ball from its slot before the
// move, then settles: all balls re-placed, columns flag set, one rebuild.
#include "puzzle/Moves.h"

#include "platform/System.h"
#include "platform/Window.h"
#include "scene/Shape.h"
#include "scene/View.h"
#include "shell/ShellState.h"

namespace {

// Destination of each slot under one step of a ring; other slots stay.
constexpr int UpperRingStep[SlotCount] = {0,  6,  7,  3,  4,  5,  11, 12, 8,  9, 10, 17, 18,
                                          13, 14, 15, 16, 22, 23, 19, 20, 21, 1, 2,  24, 25};
constexpr int LowerRingStep[SlotCount] = {0,  1,  2,  8,  9,  5,  6,  7,  13, 14, 10, 11, 12,
                                          19, 20, 15, 16, 17, 18, 24, 25, 21, 22, 23, 3,  4};

void Remap(const int (&step)[SlotCount]) {
  for (int ball = 0; ball < BallCount; ++ball) ballSlot[ball] = step[ballSlot[ball]];
}

void PlaceAllBalls(PuzzleGame& game) {
  for (int ball = 0; ball < BallCount; ++ball) PlaceBall(game, ball, ballSlot[ball]);
}

// Rows 0-4 of the long columns, which hold all their balls while raised.
bool InRaisedLongColumn(int slot) {
  return (slot >= 0 && slot <= 4) || (slot >= 10 && slot <= 14) || (slot >= 16 && slot <= 20);
}

// Rows 1-5 of the long columns, which hold all their balls while lowered.
bool InLoweredLongColumn(int slot) {
  return (slot >= 1 && slot <= 5) || (slot >= 11 && slot <= 15) || (slot >= 17 && slot <= 21);
}

void MoveColumnsDown() {
  for (int ball = 0; ball < BallCount; ++ball)
    if (InRaisedLongColumn(ballSlot[ball])) ballSlot[ball] += 1;
}

void MoveColumnsUp() {
  for (int ball = 0; ball < BallCount; ++ball)
    if (InLoweredLongColumn(ballSlot[ball])) ballSlot[ball] -= 1;
}

}  // namespace

void RotateUpperRing(PuzzleGame& game) {
  Remap(UpperRingStep);
  PlaceAllBalls(game);
  RebuildView(game);
}

void RotateLowerRing(PuzzleGame& game) {
  Remap(LowerRingStep);
  PlaceAllBalls(game);
  RebuildView(game);
}

void ShiftColumnsDown(PuzzleGame& game) {
  if (columnsRaised == 1) MoveColumnsDown();
  PlaceAllBalls(game);
  columnsRaised = 0;
  RebuildView(game);
}

void ShiftColumnsUp(PuzzleGame& game) {
  if (columnsRaised == 0) MoveColumnsUp();
  PlaceAllBalls(game);
  columnsRaised = 1;
  RebuildView(game);
}

// The shift towards the other position always moves the columns.
void ToggleColumns(PuzzleGame& game) {
  if (columnsRaised == 1) ShiftColumnsDown(game);
  else ShiftColumnsUp(game);
}

int RandomUpTo(int n) {
  const int draw = crt::rand();
  // Divided by the largest draw, so n itself comes only from draw 32767.
  return (n * draw) / 32767;
}

void Shuffle(PuzzleGame& game) {
  for (int round = 0; round < ShuffleRounds; ++round) {
    ToggleColumns(game);
    const int upper = RandomUpTo(5);
    for (int i = 0; i <= upper; ++i) RotateUpperRing(game);
    const int lower = RandomUpTo(5);
    for (int i = 0; i <= lower; ++i) RotateLowerRing(game);
  }
  solved = 0;
  ShiftColumnsUp(game);
  ShowWindow(shuffleButton, SW_HIDE);
}

unsigned char IsSolved() {
  int ballAt[SlotCount];
  for (int slot = 0; slot < SlotCount; ++slot) ballAt[slot] = -1;
  for (int ball = 0; ball < BallCount; ++ball) ballAt[ballSlot[ball]] = ball;

  // The four ring slots of columns A to E, row 1 first.
  static constexpr int ColumnRingSlots[5][4] = {
      {1, 2, 3, 4}, {6, 7, 8, 9}, {11, 12, 13, 14}, {17, 18, 19, 20}, {22, 23, 24, 25}};
  for (const auto& column : ColumnRingSlots) {
    const int colour = shapes[ballAt[column[0]]].faceColour;
    for (int row = 1; row < 4; ++row)
      if (shapes[ballAt[column[row]]].faceColour != colour) return 0;
  }
  return 1;
}
