// PaintFrame.cpp: back buffer set-up, background and the copy to the window.
#include "render/PaintFrame.h"

#include "platform/Gdi.h"
#include "platform/Window.h"
#include "render/DrawScene.h"
#include "render/DrawingObjects.h"
#include "shell/ShellState.h"

HBITMAP backBuffer;
bool backBufferPending = true;
RECT clientRect;

void PaintFrame(PuzzleGame& game, HWND window) {
  PAINTSTRUCT paint;
  HDC paintDC = BeginPaint(window, &paint);
  HDC memoryDC = CreateCompatibleDC(paintDC);
  if (backBufferPending) {
    // Made once and never retried, even if it fails.
    backBufferPending = false;
    backBuffer = CreateCompatibleBitmap(paintDC, BackBufferWidth, BackBufferHeight);
    GetClientRect(mainWindow, &clientRect);
  }
  HGDIOBJ oldBitmap = SelectObject(memoryDC, backBuffer);

  // One pixel wider and taller than the buffer: only the top and left
  // outline lines of the context's initial black pen fall inside.
  SelectObject(memoryDC, backgroundBrush);
  Rectangle(memoryDC, 0, 0, BackBufferWidth + 1, BackBufferHeight + 1);
  if (solved) {
    SelectObject(memoryDC, solvedBrush);
    Rectangle(memoryDC, 0, 0, BackBufferWidth + 1, BackBufferHeight + 1);
  }

  DrawScene(game, memoryDC);
  BitBlt(paintDC, 0, 0, BackBufferWidth, BackBufferHeight, memoryDC, 0, 0, SRCCOPY);

  SelectObject(memoryDC, oldBitmap);
  DeleteDC(memoryDC);
  EndPaint(window, &paint);
}
