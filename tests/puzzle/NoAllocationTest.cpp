// NoAllocationTest.cpp: the moves, the shuffle and the view rebuild work in
// static storage alone; this binary counts every heap allocation to show it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "puzzle/Moves.h"
#include "tests/puzzle/StartState.h"

namespace {
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  std::abort();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class NoAllocationTest : public StartStateTest {};

TEST_F(NoAllocationTest, MovesShuffleAndRebuildAllocateNothing) {
  const int before = allocations;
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
  EXPECT_EQ(allocations - before, 0);
}

}  // namespace
