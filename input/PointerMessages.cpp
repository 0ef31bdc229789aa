// PointerMessages.cpp: stylus messages of the main window.
#include "input/PointerMessages.h"

#include "input/DragGestures.h"
#include "input/HitTest.h"
#include "platform/Window.h"
#include "render/PaintFrame.h"
#include "shell/ShellState.h"

LRESULT OnPointerDown(HWND window, LPARAM position) {
  // Capture keeps moves and the release coming here once the stylus leaves the window.
  SetCapture(mainWindow);
  PointerDown(puzzleGame, GET_X_LPARAM(position), GET_Y_LPARAM(position), false);
  InvalidateRect(window, &clientRect, FALSE);
  return 0;
}

LRESULT OnPointerMove(HWND window, LPARAM position) {
  int x = GET_X_LPARAM(position);
  int y = GET_Y_LPARAM(position);
  if (dragMode == DragBall) {
    // Once past the threshold this resets dragMode, so later moves of the same press do nothing.
    BallDragMove(puzzleGame, x, y);
    PaintFrame(puzzleGame, window);
  } else if (dragMode == DragView) {
    ViewDragMove(puzzleGame, x, y);
    PaintFrame(puzzleGame, window);
  }
  return 0;
}

LRESULT OnPointerUp(HWND window, LPARAM) {
  ReleaseCapture();
  // OnPointerMove checks only dragMode, so a view drag left set would go on turning the view after
  // release.
  dragMode = DragNone;
  InvalidateRect(window, &clientRect, FALSE);
  return 0;
}
