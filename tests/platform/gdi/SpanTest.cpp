// SpanTest.cpp: runs of every length, in every mode that writes them
// differently (a copy, an OR, an exclusive or), change exactly their own
// pixels, each as the mode says; lengths cover both sides of every block
// step the library writes in, short runs after long ones included.
#include <gtest/gtest.h>

#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

constexpr COLORREF before = RGB(0x12, 0x34, 0x56), pen = RGB(0x81, 0x42, 0x24);

TEST(Span, EveryLengthChangesItsOwnPixelsOnly) {
  struct Mode {
    int rop;
    COLORREF expected;
  };
  const Mode modes[] = {
      {R2_COPYPEN, pen},
      {R2_MERGEPEN, before | pen},
      {R2_XORPEN, before ^ pen},
  };
  constexpr int width = 300, start = 5;
  Canvas c(width, 1, before);
  HBRUSH brush = CreateSolidBrush(pen);
  SelectObject(c.dc, brush);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  for (const Mode& mode : modes) {
    SetROP2(c.dc, mode.rop);
    for (int length = 1; length <= 280; ++length) {
      c.Clear(before);
      Rectangle(c.dc, start, 0, start + length, 1);
      int wrong = 0, first = -1;
      for (int x = 0; x < width; ++x) {
        const COLORREF want = x >= start && x < start + length ? mode.expected : before;
        if (GetPixel(c.dc, x, 0) != want && wrong++ == 0) first = x;
      }
      EXPECT_EQ(wrong, 0) << "mode " << mode.rop << ", length " << length << ": first wrong pixel at " << first;
    }
  }
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

}  // namespace
