// PointerDownTest.cpp: what a press picks: the pick distance, the ball drawn
// in front, end-slot balls, the drum's body and the space around it.
#include <gtest/gtest.h>

#include "input/HitTest.h"
#include "render/DrawOrder.h"
#include "scene/Shape.h"
#include "tests/render/GameSnapshot.h"

namespace {

// A small screen of our own: every shape far off screen, drawOrder 0..25,
// and every box corner on one square so that the box's outline is
// (150, 50)-(200, 100).
class PointerDownTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    Arrange();
  }

  static void Arrange() {
    for (int s = 0; s < 26; ++s) {
      drawOrder[s] = s;
      for (int v = 0; v < 15; ++v) {
        shapes[s].screenX[v] = -1000;
        shapes[s].screenY[v] = -1000;
      }
    }
    const POINT square[4] = {{200, 50}, {150, 50}, {150, 100}, {200, 100}};
    for (int c = 0; c < 8; ++c) {
      ringBox.screenX[c] = square[c % 4].x;
      ringBox.screenY[c] = square[c % 4].y;
    }
    dragMode = DragNone;
    puzzleGame.selectedRing = 7;
    puzzleGame.dragAnchorX = puzzleGame.dragAnchorY = -1;
    puzzleGame.lastPointerX = puzzleGame.lastPointerY = 0;
  }

  static void Put(int shape, int x, int y) {
    int v = shapes[shape].faceVertices[0];
    shapes[shape].screenX[v] = x;
    shapes[shape].screenY[v] = y;
  }
};

}  // namespace

TEST_F(PointerDownTest, PicksABallStrictlyInsideThePickDistance) {
  const struct {
    int x, y;
    bool picked;
  } cases[] = {
      {115, 200, true},
      {116, 200, false},
      {85, 200, true},
      {100, 184, false},
      {111, 211, true},
      {112, 211, false},
      {100, 200, true},
      // A squared distance of exactly 250 is outside.
      {105, 215, false},
      {91, 187, false},
      {109, 213, false},
      {104, 215, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    Arrange();
    Put(1, 100, 200);  // upper ring
    PointerDown(puzzleGame, c.x, c.y, false);
    EXPECT_EQ(dragMode, c.picked ? DragBall : DragView);
    EXPECT_EQ(puzzleGame.selectedRing, c.picked ? 1 : 7);
    EXPECT_EQ(puzzleGame.dragAnchorX, c.x);
    EXPECT_EQ(puzzleGame.dragAnchorY, c.y);
    EXPECT_EQ(puzzleGame.lastPointerX, c.x);
    EXPECT_EQ(puzzleGame.lastPointerY, c.y);
  }
}

TEST_F(PointerDownTest, OverlappingBallsPickTheOneDrawnInFront) {
  Put(1, 100, 200);  // slot 1, upper ring
  Put(3, 104, 200);  // slot 3, lower ring
  // Ball 3 after ball 1: drawn on top, picked although ball 1 is nearer.
  PointerDown(puzzleGame, 101, 200, false);
  EXPECT_EQ(puzzleGame.selectedRing, 2);

  drawOrder[1] = 3;
  drawOrder[3] = 1;
  PointerDown(puzzleGame, 103, 200, false);
  EXPECT_EQ(puzzleGame.selectedRing, 1);
}

TEST_F(PointerDownTest, DiscsAreNeverPicked) {
  // The middle disc painted last, its first corner right under the press.
  drawOrder[24] = 25;
  drawOrder[25] = 24;
  Put(24, 20, 20);
  PointerDown(puzzleGame, 20, 20, false);
  EXPECT_EQ(dragMode, DragView);
  EXPECT_EQ(puzzleGame.selectedRing, 7);
}

TEST_F(PointerDownTest, EndSlotBallStartsABallDragOfNoRing) {
  Put(0, 175, 30);  // slot 0, above the box
  PointerDown(puzzleGame, 175, 31, false);
  EXPECT_EQ(dragMode, DragBall);
  EXPECT_EQ(puzzleGame.selectedRing, -1);
}

TEST_F(PointerDownTest, InsideTheBoxOnNoBallNothingStarts) {
  puzzleGame.dragAnchorX = 7;
  puzzleGame.dragAnchorY = 8;
  PointerDown(puzzleGame, 175, 75, false);
  EXPECT_EQ(dragMode, DragNone);
  EXPECT_EQ(puzzleGame.dragAnchorX, 7);
  EXPECT_EQ(puzzleGame.dragAnchorY, 8);
  EXPECT_EQ(puzzleGame.selectedRing, 7);
  EXPECT_EQ(puzzleGame.lastPointerX, 175);
  EXPECT_EQ(puzzleGame.lastPointerY, 75);
}

TEST_F(PointerDownTest, OutsideTheBoxStartsAViewDrag) {
  // Beside it, and on the y of its highest and of its lowest corners.
  for (POINT p : {POINT{140, 75}, POINT{175, 50}, POINT{175, 100}}) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    Arrange();
    PointerDown(puzzleGame, p.x, p.y, false);
    EXPECT_EQ(dragMode, DragView);
    EXPECT_EQ(puzzleGame.dragAnchorX, p.x);
    EXPECT_EQ(puzzleGame.dragAnchorY, p.y);
    EXPECT_EQ(puzzleGame.selectedRing, 7);
  }
}

TEST_F(PointerDownTest, ForcedFormSkipsEveryTest) {
  Put(1, 100, 200);
  PointerDown(puzzleGame, 100, 200, true);
  EXPECT_EQ(dragMode, DragView);
  EXPECT_EQ(puzzleGame.selectedRing, 7);
  EXPECT_EQ(puzzleGame.dragAnchorX, 100);
  EXPECT_EQ(puzzleGame.lastPointerY, 200);
}

TEST(HitBoxFace, ReturnsTheFaceWhoseProjectedOutlineHoldsThePoint) {
  BoxShape box;
  const int savedCursor = boxFaceCursor;
  const POINT corners[8] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {50, 0}, {70, 0}, {70, 20}, {50, 20}};
  for (int c = 0; c < 8; ++c) {
    box.screenX[c] = corners[c].x;
    box.screenY[c] = corners[c].y;
  }
  for (int face = 0; face < 2; ++face) {
    box.faceVertexCount[face] = 4;
    for (int i = 0; i < 4; ++i) box.faceVertices[face][i] = face * 4 + i;
  }
  boxFaceCursor = savedCursor;  // the box's constructor reset it
  EXPECT_EQ(HitBoxFace(box, 10, 10, 0), 0);
  EXPECT_EQ(HitBoxFace(box, 10, 10, 1), -1);
  EXPECT_EQ(HitBoxFace(box, 60, 10, 1), 1);
  EXPECT_EQ(HitBoxFace(box, 60, 10, 0), -1);
}
