// NoAllocationTest.cpp: the moves, the shuffle and the view rebuild work in
// static storage alone; this binary counts every heap allocation to show it.
#include <gtest/gtest.h>

#include "puzzle/Moves.h"
#include "tests/puzzle/StartState.h"
#include "tests/support/HeapCounter.h"

namespace {

class NoAllocationTest : public StartStateTest {};

TEST_F(NoAllocationTest, MovesShuffleAndRebuildAllocateNothing) {
  const long before = heapcount::Allocations();
  RotateUpperRing(puzzleGame);
  RotateLowerRing(puzzleGame);
  ShiftColumnsDown(puzzleGame);
  ShiftColumnsUp(puzzleGame);
  ToggleColumns(puzzleGame);
  crt::srand(5);
  Shuffle(puzzleGame);
  IsSolved();
  puzzleGame.viewYaw = 33.0f;
  RebuildView(puzzleGame);
  EXPECT_EQ(heapcount::Allocations() - before, 0);
}

}  // namespace
