// MovesTest.cpp: the ring turns and column shifts from the starting layout,
// the settle step every move ends with, and the layout invariants over long
// random play.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "puzzle/Moves.h"
#include "tests/puzzle/StartState.h"

namespace {

using Move = void (*)(PuzzleGame&);
using Layout = std::array<int, BallCount>;

// One row of the move table: the moves are applied in order to the starting layout, then the slot
// of each ball, the column state and the result of IsSolved are compared with the row. Layouts are
// indexed by ball and hold slots, so a first entry of 6 means that ball 0 is in slot 6.
struct MoveCase {
  const char* name;
  std::vector<Move> moves;
  Layout layout;
  unsigned char raised;
  unsigned char solvedAfter;
};

// The balls of the three six-slot columns each move one slot on, which empties slots 0, 10 and 16
// instead of 5, 15 and 21. The balls in slots 6..9 and 22..25 stay.
const Layout ShiftedDown = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// In the first row the ball in slot 1 goes to slot 6 and the one in slot 22 wraps round to slot 1.
// In the last row ball 0 goes from slot 0 down to 1, turns to 6 and stays there, because that
// column does not shift.
const MoveCase MoveCases[] = {
    {"upper ring once",
     {RotateUpperRing},
     {0, 6, 7, 3, 4, 11, 12, 8, 9, 10, 17, 18, 13, 14, 16, 22, 23, 19, 20, 1, 2, 24, 25},
     1,
     0},
    {"lower ring once",
     {RotateLowerRing},
     {0, 1, 2, 8, 9, 6, 7, 13, 14, 10, 11, 12, 19, 20, 16, 17, 18, 24, 25, 22, 23, 3, 4},
     1,
     0},
    {"upper ring four times turns it back one column",
     {RotateUpperRing, RotateUpperRing, RotateUpperRing, RotateUpperRing},
     {0, 22, 23, 3, 4, 1, 2, 8, 9, 10, 6, 7, 13, 14, 16, 11, 12, 19, 20, 17, 18, 24, 25},
     1,
     0},
    {"upper ring five times",
     {RotateUpperRing, RotateUpperRing, RotateUpperRing, RotateUpperRing, RotateUpperRing},
     StartLayout,
     1,
     1},
    {"lower ring five times",
     {RotateLowerRing, RotateLowerRing, RotateLowerRing, RotateLowerRing, RotateLowerRing},
     StartLayout,
     1,
     1},
    {"both rings once keep every column one colour",
     {RotateUpperRing, RotateLowerRing},
     {0, 6, 7, 8, 9, 11, 12, 13, 14, 10, 17, 18, 19, 20, 16, 22, 23, 24, 25, 1, 2, 3, 4},
     1,
     1},
    {"columns down", {ShiftColumnsDown}, ShiftedDown, 0, 0},
    {"columns down twice moves nothing more", {ShiftColumnsDown, ShiftColumnsDown}, ShiftedDown, 0, 0},
    {"columns down then up", {ShiftColumnsDown, ShiftColumnsUp}, StartLayout, 1, 1},
    {"columns up while raised moves nothing", {ShiftColumnsUp}, StartLayout, 1, 1},
    {"columns down, up, up", {ShiftColumnsDown, ShiftColumnsUp, ShiftColumnsUp}, StartLayout, 1, 1},
    {"toggle from raised shifts down", {ToggleColumns}, ShiftedDown, 0, 0},
    {"toggle twice", {ToggleColumns, ToggleColumns}, StartLayout, 1, 1},
    {"lowered columns carry their balls through a ring turn",
     {ShiftColumnsDown, RotateUpperRing, ShiftColumnsUp},
     {6, 7, 2, 3, 4, 10, 11, 8, 9, 16, 17, 12, 13, 14, 22, 23, 18, 19, 20, 0, 1, 24, 25},
     1,
     0},
};

class MovesTest : public StartStateTest {};

TEST_F(MovesTest, MovesFromTheStartingLayout) {
  for (const MoveCase& c : MoveCases) {
    RestoreStartState();
    for (Move move : c.moves) move(puzzleGame);
    EXPECT_EQ(CurrentLayout(), c.layout) << c.name;
    EXPECT_EQ(columnsRaised, c.raised) << c.name;
    EXPECT_EQ(IsSolved(), c.solvedAfter) << c.name;
    // The start state has solved at 1, so a move that stored the result of IsSolved would show up
    // in the rows that end unsolved.
    EXPECT_EQ(solved, 1) << c.name << ": moves never write solved";
  }
}

// Every move re-places all balls from the slot table and re-projects, even
// when nothing moves.
TEST_F(MovesTest, EveryMoveSettlesAllBallsAndRebuildsTheView) {
  // The optional first move brings the drum to a state where the tested move has nothing to shift;
  // null means none is needed.
  struct SettleCase {
    const char* name;
    Move before;
    Move move;
  };
  const SettleCase cases[] = {
      {"upper ring", nullptr, RotateUpperRing},
      {"lower ring", nullptr, RotateLowerRing},
      {"columns down", nullptr, ShiftColumnsDown},
      {"columns down when already down", ShiftColumnsDown, ShiftColumnsDown},
      {"columns up when already up", nullptr, ShiftColumnsUp},
      {"toggle", nullptr, ToggleColumns},
  };
  for (const SettleCase& c : cases) {
    RestoreStartState();
    if (c.before) c.before(puzzleGame);
    for (int ball = 0; ball < BallCount; ++ball) {
      // Values no settled ball should keep: a move that returns early when nothing shifts would
      // leave them behind and fail below.
      shapes[ball].modelX[0] = 12345.0f;
      shapes[ball].screenX[0] = -999;
    }
    puzzleGame.viewYaw = 90.0f;  // the projection must follow the current view
    c.move(puzzleGame);
    for (int ball = 0; ball < BallCount; ++ball) {
      const float* centre = SlotCoords[ballSlot[ball]];
      EXPECT_EQ(shapes[ball].modelX[0], centre[0]) << c.name << " ball " << ball;
      EXPECT_EQ(shapes[ball].modelY[0], centre[1]) << c.name << " ball " << ball;
      EXPECT_EQ(shapes[ball].modelZ[0], centre[2]) << c.name << " ball " << ball;
    }
    Shape settled[ShapeCount];
    // Rebuilding again from the same view must change nothing. Had the move skipped the
    // projection, or used the old yaw, this second rebuild would alter the shapes and the bytes
    // would differ.
    std::memcpy(settled, shapes, sizeof shapes);
    RebuildView(puzzleGame);
    EXPECT_EQ(std::memcmp(settled, shapes, sizeof shapes), 0) << c.name << ": projection not current";
  }
}

// A failed ASSERT only returns from this helper, so a caller in a loop has to test HasFatalFailure
// itself.
void ExpectLayoutInvariants(const char* context) {
  // The set drops duplicates, so a size below BallCount means that two balls share a slot.
  std::set<int> used(ballSlot, ballSlot + BallCount);
  ASSERT_EQ(used.size(), static_cast<size_t>(BallCount)) << context << ": two balls share a slot";
  for (int slot : used) ASSERT_TRUE(slot >= 0 && slot < SlotCount) << context;
  const std::set<int> expectedEmpty = columnsRaised ? std::set<int>{5, 15, 21} : std::set<int>{0, 10, 16};
  std::set<int> empty;
  for (int slot = 0; slot < SlotCount; ++slot)
    if (!used.count(slot)) empty.insert(slot);
  ASSERT_EQ(empty, expectedEmpty) << context << " with columnsRaised " << int(columnsRaised);
}

TEST_F(MovesTest, InvariantsHoldOverLongRandomPlay) {
  const Move moves[] = {RotateUpperRing, RotateLowerRing, ShiftColumnsDown, ShiftColumnsUp, ToggleColumns};
  // A fixed seed makes the sequence of moves the same on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  for (int step = 0; step < 3000; ++step) {
    moves[random() % 5](puzzleGame);
    ExpectLayoutInvariants("random play");
    if (HasFatalFailure()) return;
  }
}

TEST_F(MovesTest, BallColoursNeverChange) {
  const Move moves[] = {RotateUpperRing, RotateLowerRing, ShiftColumnsDown, ShiftColumnsUp, ToggleColumns};
  std::mt19937 random(7);
  for (int step = 0; step < 500; ++step) moves[random() % 5](puzzleGame);
  // Moves change which slot a ball is in, not the ball itself, so colours are still compared by
  // ball number after 500 moves.
  for (int ball = 0; ball < BallCount; ++ball) EXPECT_EQ(shapes[ball].faceColour, BallColour[ball]) << ball;
}

TEST_F(MovesTest, ANearBlackBallInARingSlotIsNeverSolved) {
  // Each coloured ball starts in a ring slot: swapping a spare with it puts
  // the spare in the ring, and no such layout passes.
  const int nearBlack[] = {0, 9, 14};
  for (int spare : nearBlack) {
    for (int ball = 0; ball < BallCount; ++ball) {
      // Colour 5 marks the near-black balls themselves; exchanging two of them would leave the
      // ring as it was.
      if (BallColour[ball] == 5) continue;
      // Without this the swaps would pile up, and later pairs would no longer start from the
      // solved layout.
      RestoreStartState();
      std::swap(ballSlot[spare], ballSlot[ball]);
      EXPECT_EQ(IsSolved(), 0) << "near-black ball " << spare << " in slot " << ballSlot[spare];
    }
  }
}

TEST_F(MovesTest, EndSlotsAreNotExamined) {
  // Exchanging the three spare balls among the top end slots keeps it solved.
  std::swap(ballSlot[0], ballSlot[9]);
  // The two swaps together rotate the three spares: ball 0 ends in slot 10, ball 9 in slot 16 and
  // ball 14 in slot 0.
  std::swap(ballSlot[9], ballSlot[14]);
  EXPECT_EQ(IsSolved(), 1);
  // With the columns lowered the spares sit in the ring: not solved, and
  // solved again once they are raised back.
  ShiftColumnsDown(puzzleGame);
  // The spares have moved on to slots 1, 11 and 17, which belong to the upper ring.
  EXPECT_EQ(IsSolved(), 0);
  ShiftColumnsUp(puzzleGame);
  EXPECT_EQ(IsSolved(), 1);
}

}  // namespace
