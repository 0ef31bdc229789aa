// PaintFrameTest.cpp: whole frames painted through a window on the device:
// the background and its black top row and left column, the blue solved
// frame, the scene copied in, the client rectangle read once, and the rows
// of the buffer that a 268-high window does not show.
#include <gtest/gtest.h>

#include "platform/Window.h"
#include "render/PaintFrame.h"
#include "scene/Shape.h"
#include "shell/ShellState.h"
#include "tests/render/GameSnapshot.h"
#include "tests/render/TestDevice.h"

namespace {

constexpr DWORD Black = 0x00000000;
constexpr DWORD Green = 0x0040C040;
constexpr DWORD Blue = 0x00C00000;
constexpr DWORD NearBlack = 0x00000005;  // ball 0
// The window stands where the main window does: below the 26-row taskbar.
constexpr int Top = 26;
constexpr int Height = 268;

class PaintFrameTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    ASSERT_TRUE(testdevice::Start());
  }
  void TearDown() override {
    if (window != nullptr) DestroyWindow(window);
    mainWindow = savedMainWindow;
    GameStateTest::TearDown();
  }
  void Paint() {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
  }
  HWND window = nullptr;
  HWND savedMainWindow = mainWindow;
};

}  // namespace

// Kept as one test: the back buffer and clientRect are made by the first
// frame of the process, and this is the only test here that paints (a
// repeated run checks only that they stay as they are).
TEST_F(PaintFrameTest, FramesOfBothBackgroundsThroughAWindow) {
  const bool firstFrame = backBufferPending;
  const RECT before = clientRect;
  if (firstFrame) {
    EXPECT_EQ(before.left | before.top | before.right | before.bottom, 0);
  }

  DWORD below[DeviceScreenHeight - Top - Height];
  for (int y = Top + Height; y < DeviceScreenHeight; ++y) below[y - Top - Height] = testdevice::ScreenAt(120, y);

  window = testdevice::MakeFrameWindow(0, Top, DeviceScreenWidth, Height);
  ASSERT_NE(window, nullptr);
  mainWindow = window;

  for (bool isSolved : {false, true}) {
    SCOPED_TRACE(isSolved ? "solved" : "unsolved");
    solved = isSolved ? 1 : 0;
    Paint();
    const DWORD inside = isSolved ? Blue : Green;
    for (int x = 0; x < DeviceScreenWidth; ++x) ASSERT_EQ(testdevice::ScreenAt(x, Top), Black) << "top row x " << x;
    for (int y = 0; y < Height; ++y) ASSERT_EQ(testdevice::ScreenAt(0, Top + y), Black) << "left column y " << y;
    EXPECT_EQ(testdevice::ScreenAt(1, Top + 1), inside);
    EXPECT_EQ(testdevice::ScreenAt(DeviceScreenWidth - 1, Top + Height - 1), inside);
    // Ball 0 at the starting view is centred on (120, 58).
    EXPECT_EQ(testdevice::ScreenAt(120, Top + 58), NearBlack);
    // The buffer's rows below the window's 268 never reach the screen.
    for (int y = Top + Height; y < DeviceScreenHeight; ++y) {
      ASSERT_EQ(testdevice::ScreenAt(120, y), below[y - Top - Height]) << "screen row " << y;
    }
  }

  // Read at the first frame and never again, also when the window grows.
  const RECT first = firstFrame ? RECT{0, 0, DeviceScreenWidth, Height} : before;
  EXPECT_EQ(clientRect.left, first.left);
  EXPECT_EQ(clientRect.top, first.top);
  EXPECT_EQ(clientRect.right, first.right);
  EXPECT_EQ(clientRect.bottom, first.bottom);
  EXPECT_FALSE(backBufferPending);
  const HBITMAP buffer = backBuffer;
  ASSERT_NE(buffer, nullptr);
  MoveWindow(window, 0, 0, DeviceScreenWidth, DeviceScreenHeight, FALSE);
  Paint();
  EXPECT_EQ(clientRect.bottom, first.bottom);
  EXPECT_EQ(backBuffer, buffer);
}
