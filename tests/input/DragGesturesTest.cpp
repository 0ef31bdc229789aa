// DragGesturesTest.cpp: ball drags (threshold, dominant axis, upside-down
// views, one move a press) and view drags (one degree a pixel, wrapping to
// a whole degree in 0..359 also far off the window).
#include <gtest/gtest.h>

#include "input/DragGestures.h"
#include "input/HitTest.h"
#include "puzzle/Moves.h"
#include "render/DrawOrder.h"
#include "scene/View.h"
#include "tests/render/GameSnapshot.h"

namespace {

using DragGesturesTest = GameStateTest;

constexpr int AnchorX = 100, AnchorY = 100;

void StartBallDrag(float pitch, int ring) {
  puzzleGame.viewPitch = pitch;
  dragMode = DragBall;
  puzzleGame.dragAnchorX = AnchorX;
  puzzleGame.dragAnchorY = AnchorY;
  puzzleGame.selectedRing = ring;
  puzzleGame.lastPointerX = puzzleGame.lastPointerY = -5;
}

}  // namespace

// Slots of the balls that start in slots 0 (column A top end), 1 (upper
// ring) and 3 (lower ring). One upper step takes ball 1 from column A to B
// (slot 6), four steps to E (slot 22); the lower ring likewise takes ball 3
// to 8 or 24; sliding the long columns down moves column A one row.
TEST_F(DragGesturesTest, BallDragMakesOneMoveOnceFarEnough) {
  const struct {
    float pitch;
    int ring;
    bool lowered;
    int dx, dyUp;
    bool acts;
    int ball0, ball1, ball3;
  } cases[] = {
      {345, 1, false, 5, 2, false, 0, 1, 3},                                          // 29 < 30: nothing yet
      {345, 1, false, 5, 3, true, 0, 22, 3},                                          // 34: sideways, to the right
      {345, 1, false, 4, 4, true, 0, 22, 3},                                          // tie of the axes is sideways
      {345, 1, false, -6, 0, true, 0, 6, 3},                                          // left: one step
      {345, 1, false, 6, 0, true, 0, 22, 3},                                          // right: four steps
      {345, 2, false, -6, 0, true, 0, 1, 8},                                          // lower ring
      {345, 2, false, 6, 0, true, 0, 1, 24},  {345, -1, false, 6, 0, true, 0, 1, 3},  // end-slot ball: no move
      {345, 1, false, 0, -6, true, 1, 2, 4},                                          // down: columns slide down
      {345, 1, true, 0, 6, true, 0, 1, 3},                                            // up from lowered: slide up
      {345, 1, false, 3, 6, true, 0, 1, 3},    // up when raised: nothing to slide
      {200, 1, false, -6, 0, true, 0, 22, 3},  // upside down: left is four steps
      {200, 1, false, 6, 0, true, 0, 6, 3},    // and right one
      {200, 1, false, 0, 6, true, 1, 2, 4},    // and up slides down
      {90, 1, false, -6, 0, true, 0, 6, 3},    // 90 and 270 are still upright
      {91, 1, false, -6, 0, true, 0, 22, 3},  {269, 1, false, -6, 0, true, 0, 22, 3},
      {270, 1, false, -6, 0, true, 0, 6, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " ring " << c.ring << " move (" << c.dx << ", " << c.dyUp
                                    << " up)" << (c.lowered ? " lowered" : ""));
    snapshot.Restore();
    if (c.lowered) ShiftColumnsDown(puzzleGame);
    StartBallDrag(c.pitch, c.ring);
    solved = 0;
    const int x = AnchorX + c.dx, y = AnchorY - c.dyUp;

    BallDragMove(puzzleGame, x, y);

    EXPECT_EQ(ballSlot[0], c.ball0);
    EXPECT_EQ(ballSlot[1], c.ball1);
    EXPECT_EQ(ballSlot[3], c.ball3);
    if (c.acts) {
      EXPECT_EQ(dragMode, DragNone);
      EXPECT_EQ(puzzleGame.selectedRing, -1);
      EXPECT_EQ(puzzleGame.lastPointerX, x);
      EXPECT_EQ(puzzleGame.lastPointerY, y);
      // Only the moves that left the starting layout unsolve it.
      bool home = c.ball0 == 0 && c.ball1 == 1 && c.ball3 == 3;
      EXPECT_EQ(solved, home ? 1 : 0);
    } else {
      EXPECT_EQ(dragMode, DragBall);
      EXPECT_EQ(puzzleGame.selectedRing, c.ring);
      EXPECT_EQ(puzzleGame.lastPointerX, -5);
      EXPECT_EQ(puzzleGame.lastPointerY, -5);
      EXPECT_EQ(solved, 0);
    }
  }
}

TEST_F(DragGesturesTest, ThresholdIsMeasuredFromTheAnchor) {
  StartBallDrag(345, 1);
  BallDragMove(puzzleGame, AnchorX + 3, AnchorY - 2);
  BallDragMove(puzzleGame, AnchorX + 5, AnchorY - 2);  // 29 from the anchor, though 4 from the last
  EXPECT_EQ(dragMode, DragBall);
  EXPECT_EQ(ballSlot[1], 1);
  BallDragMove(puzzleGame, AnchorX + 5, AnchorY - 3);
  EXPECT_EQ(ballSlot[1], 22);
}

TEST_F(DragGesturesTest, VerticalDragOnAShortColumnBallSlidesTheLongColumns) {
  // A real press on ball 5 (slot 6, column B) at the starting view.
  BuildDrawOrder(puzzleGame);
  const int x = shapes[5].screenX[0], y = shapes[5].screenY[0];
  dragMode = DragNone;
  PointerDown(puzzleGame, x, y, false);
  ASSERT_EQ(dragMode, DragBall);
  ASSERT_EQ(puzzleGame.selectedRing, 1);

  BallDragMove(puzzleGame, x + 1, y + 10);
  EXPECT_EQ(ballSlot[5], 6);
  EXPECT_EQ(ballSlot[0], 1);
  EXPECT_EQ(columnsRaised, 0);
}

TEST_F(DragGesturesTest, ViewDragTurnsOneDegreeAPixelAndWraps) {
  const struct {
    float pitch, yaw;
    int lastX, lastY, x, y;
    float newPitch, newYaw;
  } cases[] = {
      {345, 180, 100, 100, 103, 101, 345, 177},     // sideways wins: yaw lowered by 3
      {345, 180, 100, 100, 100, 100, 345, 180},     // no travel: pitch recomputed
      {359, 180, 100, 100, 100, 99, 0, 180},        // one up past 359
      {10, 180, 100, 100, 100, 120, 350, 180},      // 20 down below 0
      {100, 50, 100, 100, 110, 100, 100, 60},       // upside down: right raises yaw
      {345, 180, 100, 100, 104, 96, 349, 180},      // tie: pitch
      {300, 10, 214, 191, -6, 189, 300, 230},       // six pixels off the left edge
      {345, 180, 100, 100, 30000, 100, 345, 160},   // far right of the window
      {100, 50, 100, 100, -30000, 100, 100, 190},   // far left, upside down
      {345, 180, 100, 100, 100, 30000, 325, 180},   // far below
      {345, 180, 100, 100, 100, -30000, 205, 180},  // far above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " yaw " << c.yaw << " (" << c.lastX << ", " << c.lastY
                                    << ") -> (" << c.x << ", " << c.y << ")");
    snapshot.Restore();
    puzzleGame.viewPitch = c.pitch;
    puzzleGame.viewYaw = c.yaw;
    puzzleGame.lastPointerX = c.lastX;
    puzzleGame.lastPointerY = c.lastY;
    dragMode = DragView;

    ViewDragMove(puzzleGame, c.x, c.y);

    EXPECT_EQ(puzzleGame.viewPitch, c.newPitch);
    EXPECT_EQ(puzzleGame.viewYaw, c.newYaw);
    EXPECT_EQ(dragMode, DragView);
    EXPECT_EQ(puzzleGame.dragAnchorX, c.x);
    EXPECT_EQ(puzzleGame.dragAnchorY, c.y);
    EXPECT_EQ(puzzleGame.lastPointerX, c.x);
    EXPECT_EQ(puzzleGame.lastPointerY, c.y);
  }
}

TEST_F(DragGesturesTest, ViewDragRebuildsTheViewEvenWithoutTravel) {
  puzzleGame.lastPointerX = puzzleGame.lastPointerY = 50;
  shapes[0].screenX[0] = shapes[0].screenY[0] = -999;
  ViewDragMove(puzzleGame, 50, 50);
  // Ball 0 in slot 0 at the starting view.
  EXPECT_EQ(shapes[0].screenX[0], 120);
  EXPECT_EQ(shapes[0].screenY[0], 58);
}
