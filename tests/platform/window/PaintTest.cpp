// PaintTest.cpp: invalid areas, contexts clipped to them (also outside a
// paint message), the first erase, and composition in Z-order.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

// Checks how invalid areas are gathered, clipped and cleared, and how the contents of the windows
// are stacked into the screen image. Pixels are read in two ways: PixelOf looks through a window's
// own device context, while ScreenPixel composes the screen first. Most tests begin by running the
// queue empty or validating the window, so that the first paint and erase don't mix with what is
// measured.
class PaintTest : public WindowTest {};

constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), White = RGB(255, 255, 255);

// Takes client coordinates and composes nothing, so it tells what was drawn into the window
// regardless of its place on the screen.
DWORD PixelOf(HWND hwnd, int x, int y) {
  HDC hdc = GetDC(hwnd);
  DWORD p = GetPixel(hdc, x, y);
  ReleaseDC(hwnd, hdc);
  return p;
}

TEST_F(PaintTest, RequestsMergeIntoTheirBoundingBox) {
  // The window is hidden, yet it still collects invalid areas.
  HWND w = Make(0, 0, 0, 100, 100);
  RECT r;
  EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
  RECT a = {10, 10, 20, 20}, b = {50, 5, 60, 15}, outside = {90, 90, 200, 200};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  EXPECT_TRUE(GetUpdateRect(w, &r, FALSE));
  // The box around both requests: left is the smaller of 10 and 50, top of 10 and 5, right the
  // larger of 20 and 60, bottom of 20 and 15.
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 20);
  InvalidateRect(w, &outside, FALSE);
  GetUpdateRect(w, &r, FALSE);
  // The request reached to 200 and is cut off at the client area's edge, 100.
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 100);
  ValidateRect(w, nullptr);
  EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
}

TEST_F(PaintTest, MoveWindowAsksForARepaintOfTheNewClientAreaOnlyWhenTold) {
  HWND w = Make(0, 10, 10, 50, 40);
  ValidateRect(w, nullptr);
  RECT r;
  MoveWindow(w, 20, 20, 80, 60, FALSE);
  EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
  MoveWindow(w, 5, 5, 90, 70, TRUE);
  ASSERT_TRUE(GetUpdateRect(w, &r, FALSE));
  // The area is in client coordinates, so it starts at 0 and not at the window's new position 5.
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 90);
  EXPECT_EQ(r.bottom, 70);
}

TEST_F(PaintTest, BeginPaintOutsidePaintDrawsOnlyTheInvalidArea) {
  HWND w = Make(WS_VISIBLE, 0, 0, 100, 100);
  // Gets the first paint and erase over with; otherwise the whole window would still be invalid
  // and nothing would be clipped.
  RunUntilIdle();
  Fill(w, White);
  RECT part = {10, 10, 20, 20};
  InvalidateRect(w, &part, FALSE);

  HBRUSH red = CreateSolidBrush(Red);
  RECT all = {0, 0, 100, 100};
  PAINTSTRUCT paint;
  HDC hdc = BeginPaint(w, &paint);
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(paint.rcPaint.left, 10);
  EXPECT_EQ(paint.rcPaint.bottom, 20);
  // Asks for the whole client area; the context lets only the pixels from 10 up to 19 through.
  FillRect(hdc, &all, red);
  EndPaint(w, &paint);
  EXPECT_EQ(PixelOf(w, 15, 15), Red);
  EXPECT_EQ(PixelOf(w, 5, 5), White);
  // Right and bottom edges are exclusive, so (20, 20) is the first pixel outside the painted area.
  EXPECT_EQ(PixelOf(w, 20, 20), White);

  // Nothing invalid: the context draws nothing at all.
  HBRUSH blue = CreateSolidBrush(Blue);
  // EndPaint has validated the window, so this context has an empty clip area. It is still a valid
  // context and not null.
  hdc = BeginPaint(w, &paint);
  ASSERT_NE(hdc, nullptr);
  FillRect(hdc, &all, blue);
  EndPaint(w, &paint);
  EXPECT_EQ(PixelOf(w, 15, 15), Red);
  EXPECT_EQ(PixelOf(w, 50, 50), White);
  DeleteObject(red);
  DeleteObject(blue);
}

TEST_F(PaintTest, AShownWindowIsErasedWithItsClassBrushAndMovesKeepContent) {
  HWND w = Make(WS_VISIBLE, 10, 10, 50, 50);
  RunUntilIdle();
  ASSERT_EQ(LoggedOf(WM_ERASEBKGND).size(), 1u);
  EXPECT_EQ(PixelOf(w, 25, 25), LogBrushColour);
  // The same pixel seen on the screen: 10 + 25 = 35 both ways.
  EXPECT_EQ(ScreenPixel(35, 35), LogBrushColour);

  SetPixel(GetDC(w), 1, 1, Red);
  MoveWindow(w, 30, 40, 80, 60, FALSE);
  RECT r;
  // The window has grown from 50 by 50 to 80 by 60, but with the repaint flag off not even the
  // added part becomes invalid.
  EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
  // The pixel drawn at client (1, 1) moves along with the window, to 30 + 1 and 40 + 1.
  EXPECT_EQ(ScreenPixel(31, 41), Red);
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 80);
  EXPECT_EQ(r.bottom, 60);
}

TEST_F(PaintTest, CompositionStacksOwnedAndTopmostWindowsAndClipsChildren) {
  HWND owner = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND owned = Make(BS_PUSHLIKE, 0, 0, 40, 40, owner);
  ShowWindow(owned, SW_SHOW);
  HWND topmost = Make(WS_VISIBLE | WS_POPUP, 30, 30, 40, 40, nullptr, WS_EX_TOPMOST);
  HWND later = Make(WS_VISIBLE, 60, 60, 40, 40);
  // Reaches 40 pixels beyond its parent on both axes, so only the 10 by 10 corner inside the
  // parent can show.
  HWND child = Make(WS_CHILD | WS_VISIBLE, 90, 90, 50, 50, owner);
  RunUntilIdle();
  Fill(owner, RGB(1, 1, 1));
  Fill(owned, RGB(2, 2, 2));
  Fill(topmost, RGB(3, 3, 3));
  Fill(later, RGB(4, 4, 4));
  Fill(child, RGB(5, 5, 5));

  // Raises the owner above the later window. The point (95, 95) lies in both, so finding the
  // child's colour there proves the new order.
  SetForegroundWindow(owner);
  struct Case {
    int x, y;
    COLORREF expected;
  } cases[] = {
      {10, 10, RGB(2, 2, 2)},  // owned stays above its owner
      {35, 35, RGB(3, 3, 3)},  // topmost above everything
      {50, 80, RGB(1, 1, 1)},  // owner, brought to the front
      {95, 95, RGB(5, 5, 5)},  // child above its parent
      {120, 120, 0},           // child clipped to its parent; desktop below
  };
  // No window covers this corner, so it supplies the colour expected where the table holds 0.
  DWORD desktop = ScreenPixel(230, 310);
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenPixel(c.x, c.y), c.expected ? c.expected : desktop) << c.x << "," << c.y;
  }
  EXPECT_EQ(GetForegroundWindow(), owner);
  SetForegroundWindow(later);
  // (75, 75) is shared by the owner and the later window and now shows the latter. The owned
  // window keeps its place above its owner.
  EXPECT_EQ(ScreenPixel(75, 75), RGB(4, 4, 4));
  EXPECT_EQ(ScreenPixel(10, 10), RGB(2, 2, 2));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceOnlyWhenInvalid) {
  HWND w = Make(WS_VISIBLE, 0, 0, 50, 50);
  UpdateWindow(w);
  // The paint reaches the window procedure without a message loop. LogProc validates the window,
  // so the second call finds nothing to do.
  EXPECT_EQ(LoggedOf(WM_PAINT).size(), 1u);
  UpdateWindow(w);
  EXPECT_EQ(LoggedOf(WM_PAINT).size(), 1u);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
