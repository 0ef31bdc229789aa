// PointerMessagesTest.cpp: the stylus messages through a window on the
// device: capture, the signed halves of the position word, one move a
// press with the frame painted at once, the Shuffle button following the
// solved state, and the release.
#include <gtest/gtest.h>

#include "input/PointerMessages.h"
#include "platform/Window.h"
#include "render/PaintFrame.h"
#include "scene/Shape.h"
#include "shell/ShellState.h"
#include "tests/render/GameSnapshot.h"
#include "tests/render/TestDevice.h"

namespace {

LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

class PointerMessagesTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    ASSERT_TRUE(testdevice::Start());
    window = testdevice::MakeFrameWindow(0, 26, DeviceScreenWidth, 268);
    ASSERT_NE(window, nullptr);
    button = CreateWindowExW(0, L"FrameTestWindow", L"Shuffle", 0, 80, 200, 80, 20, nullptr, nullptr, nullptr, nullptr);
    mainWindow = window;
    shuffleButton = button;
    // A first frame: drawOrder and clientRect as the program has them.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
  }
  void TearDown() override {
    ReleaseCapture();
    DestroyWindow(button);
    DestroyWindow(window);
    mainWindow = savedMain;
    shuffleButton = savedButton;
    GameStateTest::TearDown();
  }
  bool Invalid() const {
    RECT r;
    return GetUpdateRect(window, &r, FALSE) != 0;
  }
  // The projected centre of a ball at the current view.
  static POINT Centre(int ball) { return POINT{shapes[ball].screenX[0], shapes[ball].screenY[0]}; }

  HWND window = nullptr, button = nullptr;
  HWND savedMain = mainWindow, savedButton = shuffleButton;
};

}  // namespace

TEST_F(PointerMessagesTest, PressDragReleaseOnABallMakesOneMove) {
  ASSERT_FALSE(Invalid());
  const POINT p = Centre(1);  // slot 1, upper ring of column A
  EXPECT_EQ(OnPointerDown(window, At(p.x, p.y)), 0);
  EXPECT_EQ(GetCapture(), window);
  EXPECT_EQ(dragMode, DragBall);
  EXPECT_EQ(puzzleGame.selectedRing, 1);
  EXPECT_TRUE(Invalid());

  // Too short to act, but the frame is painted into the area the press left invalid.
  EXPECT_EQ(OnPointerMove(window, At(p.x - 2, p.y)), 0);
  EXPECT_EQ(dragMode, DragBall);
  EXPECT_EQ(ballSlot[1], 1);
  EXPECT_FALSE(Invalid());

  OnPointerMove(window, At(p.x - 6, p.y));
  EXPECT_EQ(ballSlot[1], 6);  // one step, column A to B
  EXPECT_EQ(dragMode, DragNone);
  EXPECT_FALSE(Invalid());  // the frame was painted at once
  EXPECT_FALSE(IsWindowVisible(button));

  OnPointerMove(window, At(p.x - 12, p.y));  // same press: no second move
  EXPECT_EQ(ballSlot[1], 6);

  EXPECT_EQ(OnPointerUp(window, At(p.x - 12, p.y)), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(dragMode, DragNone);
  EXPECT_TRUE(Invalid());
}

TEST_F(PointerMessagesTest, EndSlotDragMovesNothingButRefreshesSolvedAndTheButton) {
  solved = 0;
  const POINT top = Centre(0);  // slot 0, above the rings
  OnPointerDown(window, At(top.x, top.y));
  ASSERT_EQ(puzzleGame.selectedRing, -1);
  OnPointerMove(window, At(top.x + 6, top.y));
  OnPointerUp(window, At(top.x + 6, top.y));
  EXPECT_EQ(ballSlot[0], 0);
  EXPECT_EQ(solved, 1);
  EXPECT_TRUE(IsWindowVisible(button));

  const POINT ring = Centre(1);
  OnPointerDown(window, At(ring.x, ring.y));
  OnPointerMove(window, At(ring.x + 6, ring.y));
  OnPointerUp(window, At(ring.x + 6, ring.y));
  EXPECT_EQ(solved, 0);
  EXPECT_FALSE(IsWindowVisible(button));
}

TEST_F(PointerMessagesTest, ViewDragReadsPositionsLeftOfTheWindowAsNegative) {
  puzzleGame.viewPitch = 300;
  puzzleGame.viewYaw = 10;
  dragMode = DragView;
  puzzleGame.lastPointerX = 214;
  puzzleGame.lastPointerY = 191;
  OnPointerMove(window, At(-6, 189));
  EXPECT_EQ(puzzleGame.viewYaw, 230.0f);
  EXPECT_EQ(puzzleGame.lastPointerX, -6);
  EXPECT_EQ(dragMode, DragView);
  EXPECT_FALSE(Invalid());
}

TEST_F(PointerMessagesTest, MoveWithoutADragDoesNothing) {
  dragMode = DragNone;
  puzzleGame.lastPointerX = puzzleGame.lastPointerY = 3;
  const float yaw = puzzleGame.viewYaw;
  OnPointerMove(window, At(100, 100));
  EXPECT_EQ(puzzleGame.lastPointerX, 3);
  EXPECT_EQ(puzzleGame.viewYaw, yaw);
  EXPECT_FALSE(Invalid());
}
