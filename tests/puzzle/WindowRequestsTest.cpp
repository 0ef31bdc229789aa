// WindowRequestsTest.cpp: the window requests of the view rebuild and the
// shuffle: a repaint of the main window once it exists, the Shuffle button
// hidden.
#include <gtest/gtest.h>

#include "platform/Window.h"
#include "puzzle/Moves.h"
#include "shell/ShellState.h"
#include "tests/puzzle/StartState.h"

namespace {

int eraseRequests = 0;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) ++eraseRequests;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowRequestsTest : public StartStateTest {
 protected:
  static HWND MakeWindow(int width, int height) {
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = PlainProc;
      wc.lpszClassName = L"CoreTestWindow";
      RegisterClassW(&wc);
      registered = true;
    }
    return CreateWindowExW(0, L"CoreTestWindow", L"", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                           nullptr);
  }
  void TearDown() override {
    if (mainWindow) DestroyWindow(mainWindow);
    if (shuffleButton) DestroyWindow(shuffleButton);
    mainWindow = nullptr;
    shuffleButton = nullptr;
    StartStateTest::TearDown();
  }
};

TEST_F(WindowRequestsTest, RebuildRequestsARepaintOfTheWholeMainWindow) {
  RebuildView(puzzleGame);  // no main window yet: nothing to request, no fault
  mainWindow = MakeWindow(240, 268);
  ASSERT_NE(mainWindow, nullptr);
  ValidateRect(mainWindow, nullptr);
  RECT update{};
  ASSERT_FALSE(GetUpdateRect(mainWindow, &update, FALSE));

  RebuildView(puzzleGame);
  ASSERT_TRUE(GetUpdateRect(mainWindow, &update, FALSE));
  EXPECT_EQ(update.left, 0);
  EXPECT_EQ(update.top, 0);
  EXPECT_EQ(update.right, 240);
  EXPECT_EQ(update.bottom, 268);
  // The frame covers the whole client area: no background erase is asked.
  eraseRequests = 0;
  UpdateWindow(mainWindow);
  EXPECT_EQ(eraseRequests, 0);
  EXPECT_FALSE(GetUpdateRect(mainWindow, &update, FALSE)) << "painted";
}

TEST_F(WindowRequestsTest, ShuffleHidesTheShuffleButton) {
  shuffleButton = MakeWindow(120, 20);
  ASSERT_NE(shuffleButton, nullptr);
  ASSERT_TRUE(IsWindowVisible(shuffleButton));
  Shuffle(puzzleGame);
  EXPECT_FALSE(IsWindowVisible(shuffleButton));
}

}  // namespace
