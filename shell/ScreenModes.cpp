// ScreenModes.cpp: entering and leaving full-screen mode, and putting it
// back after an activation change, in the order the shell expects.
#include "shell/ScreenModes.h"

#include "platform/Shell.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "scene/View.h"
#include "shell/ShellState.h"

namespace {
constexpr DWORD HideBars = SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON;
constexpr DWORD ShowBars = SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON;

// The "+" up, the menu bar and the shell's bars hidden, the window over the
// whole screen.
void CoverTheScreen(HWND hwnd) {
  ShowWindow(exitFullScreenButton, SW_SHOW);
  ShowWindow(menuBar, SW_HIDE);
  SHFullScreen(hwnd, HideBars);
  MoveWindow(hwnd, 0, 0, DeviceScreenWidth, DeviceScreenHeight, FALSE);
}
}  // namespace

void EnterFullScreen(HWND hwnd) {
  fullScreen = 1;
  viewHeight = DeviceScreenHeight;
  CoverTheScreen(hwnd);
  RebuildView(puzzleGame);
}

void LeaveFullScreen(HWND hwnd) {
  fullScreen = 0;
  ShowWindow(menuBar, SW_SHOW);
  viewHeight = NormalHeightAfterLeaving;
  SHFullScreen(hwnd, ShowBars);
  MoveWindow(hwnd, 0, NormalTop, DeviceScreenWidth, NormalHeightAfterLeaving, FALSE);
  RebuildView(puzzleGame);
}

void ReapplyFullScreen(HWND hwnd) {
  if (!reapplyFullScreen || !fullScreen) return;
  reapplyFullScreen = 0;
  CoverTheScreen(hwnd);
}
