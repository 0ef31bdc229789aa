// ComposeTest.cpp: composition redraws what changed and only that: a
// window's painted part, a context kept open across compositions, windows
// hidden or moved away, and a surface that changes size under an open
// context.
#include "tests/platform/window/WindowTestSupport.h"

using namespace wmtest;

namespace {

class ComposeTest : public WindowTest {};

constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255);
constexpr DWORD Desktop = RGB(0, 64, 128);

void FillPart(HDC hdc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
}

RECT Damage() {
  RECT r{};
  device::ComposedDamage(&r);
  return r;
}

void ExpectRect(RECT r, int left, int top, int right, int bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST_F(ComposeTest, RecomposesThePaintedPartAndNothingWhenNothingChanged) {
  HWND w = Make(WS_VISIBLE, 30, 40, 100, 80);
  RunUntilIdle();
  device::Compose();
  device::Compose();
  EXPECT_FALSE(device::ComposedDamage(nullptr));
  ExpectRect(Damage(), 0, 0, 0, 0);

  RECT part = {10, 20, 30, 25};
  InvalidateRect(w, &part, FALSE);
  PAINTSTRUCT paint;
  HDC hdc = BeginPaint(w, &paint);
  FillPart(hdc, RECT{0, 0, 100, 80}, Red);
  EndPaint(w, &paint);
  device::Compose();
  ExpectRect(Damage(), 40, 60, 60, 65);
  EXPECT_EQ(device::Screen()[62 * DeviceScreenWidth + 45], Red);
  EXPECT_EQ(device::Screen()[59 * DeviceScreenWidth + 45], LogBrushColour);
}

// Each paint fills the whole client area; only its invalid part is drawn.
void PaintPart(HWND w, RECT part, COLORREF colour) {
  InvalidateRect(w, &part, FALSE);
  PAINTSTRUCT paint;
  HDC hdc = BeginPaint(w, &paint);
  FillPart(hdc, RECT{0, 0, 100, 80}, colour);
  EndPaint(w, &paint);
}

TEST_F(ComposeTest, TwoPartialPaintsBeforeOneCompositionBothShow) {
  HWND w = Make(WS_VISIBLE, 30, 40, 100, 80);
  RunUntilIdle();
  device::Compose();
  PaintPart(w, RECT{10, 20, 30, 25}, Red);
  PaintPart(w, RECT{50, 40, 70, 60}, Blue);  // to the right of and below the first
  device::Compose();
  ExpectRect(Damage(), 40, 60, 100, 100);
  EXPECT_EQ(ScreenPixel(40, 60), Red);
  EXPECT_EQ(ScreenPixel(59, 64), Red);
  EXPECT_EQ(ScreenPixel(80, 80), Blue);
  EXPECT_EQ(ScreenPixel(99, 99), Blue);
}

// Drawing done after a composition shows at the next one, whether the
// context is still open then or was released in between.
TEST_F(ComposeTest, DrawingThroughAContextOpenAcrossACompositionStillShows) {
  HWND w = Make(WS_VISIBLE, 0, 0, 50, 50);
  RunUntilIdle();
  HDC hdc = GetDC(w);
  device::Compose();
  FillPart(hdc, RECT{5, 5, 10, 10}, Blue);
  EXPECT_EQ(ScreenPixel(7, 7), Blue);
  FillPart(hdc, RECT{20, 20, 30, 30}, Red);
  ReleaseDC(w, hdc);
  EXPECT_EQ(ScreenPixel(25, 25), Red);
}

TEST_F(ComposeTest, AWindowHiddenOrMovedShowsWhatLiesBeneathItsOldPlace) {
  HWND under = Make(WS_VISIBLE, 0, 0, 100, 100);
  HWND over = Make(WS_VISIBLE, 80, 80, 60, 60);
  RunUntilIdle();
  Fill(under, Blue);
  Fill(over, Red);
  EXPECT_EQ(ScreenPixel(90, 90), Red);
  EXPECT_EQ(ScreenPixel(120, 120), Red);

  ShowWindow(over, SW_HIDE);
  RunUntilIdle();  // composes before it goes idle
  ExpectRect(Damage(), 80, 80, 140, 140);
  EXPECT_EQ(ScreenPixel(90, 90), Blue);
  EXPECT_EQ(ScreenPixel(120, 120), Desktop);

  ShowWindow(over, SW_SHOWNA);
  RunUntilIdle();
  Fill(over, Red);
  MoveWindow(under, 150, 0, 50, 50, FALSE);
  EXPECT_EQ(ScreenPixel(10, 10), Desktop);
  EXPECT_EQ(ScreenPixel(160, 10), Blue) << "the surface keeps its pixels when it moves";
  EXPECT_EQ(ScreenPixel(90, 90), Red);
}

// A window made in the place of one destroyed since the last composition
// shows its own (still unpainted, black) surface, not the old one's pixels.
TEST_F(ComposeTest, AWindowInTheSlotAndPlaceOfADestroyedOneIsComposedAnew) {
  HWND first = Make(WS_VISIBLE, 10, 10, 30, 30);
  RunUntilIdle();
  Fill(first, Red);
  EXPECT_EQ(ScreenPixel(20, 20), Red);
  DestroyWindow(first);
  HWND second = Make(WS_VISIBLE, 10, 10, 30, 30);
  EXPECT_EQ(ScreenPixel(20, 20), 0u);
  DestroyWindow(second);
}

TEST_F(ComposeTest, ASurfaceKeepsItsPixelsWhenItsWindowChangesSize) {
  HWND w = Make(WS_VISIBLE, 0, 0, 40, 40);
  RunUntilIdle();
  Fill(w, Red);
  HDC hdc = GetDC(w);
  MoveWindow(w, 0, 0, 90, 60, FALSE);
  EXPECT_EQ(ScreenPixel(39, 39), Red);
  // The context opened before the change draws on the new surface, within
  // the clip it was given.
  FillPart(hdc, RECT{20, 20, 200, 200}, Blue);
  ReleaseDC(w, hdc);
  EXPECT_EQ(ScreenPixel(39, 39), Blue);
  EXPECT_EQ(ScreenPixel(19, 19), Red);
  EXPECT_NE(ScreenPixel(45, 45), Blue);
  EXPECT_EQ(ScreenPixel(95, 59), Desktop);
  MoveWindow(w, 0, 0, 20, 20, FALSE);
  EXPECT_EQ(ScreenPixel(19, 19), Red);
  EXPECT_EQ(ScreenPixel(30, 30), Desktop);
}

}  // namespace
