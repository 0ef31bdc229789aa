// EllipseRuleTest.cpp: Ellipse against its rule worked out here pixel by
// pixel (a pixel is covered when its centre lies in the inscribed ellipse;
// the outline is each covered pixel with an uncovered one beside, above or
// below it), for boxes of the cached sizes and larger, boxes that leave the
// bitmap on any side, and a mode that draws every run through the clip; and
// every small box in one run, so that sizes share and evict table rows.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

struct Box {
  int l, t, r, b;
};

bool Covered(const Box& k, int x, int y) {
  if (x < k.l || x >= k.r || y < k.t || y >= k.b) return false;
  const std::int64_t w = k.r - k.l, h = k.b - k.t;
  const std::int64_t X = 2 * static_cast<std::int64_t>(x) + 1 - (k.l + k.r);
  const std::int64_t Y = 2 * static_cast<std::int64_t>(y) + 1 - (k.t + k.b);
  return X * X * h * h + Y * Y * w * w <= w * w * h * h;
}

// 'o' outline, 'f' fill, '.' untouched.
char Expected(const Box& k, int x, int y) {
  if (!Covered(k, x, y)) return '.';
  const bool edge = !Covered(k, x - 1, y) || !Covered(k, x + 1, y) || !Covered(k, x, y - 1) || !Covered(k, x, y + 1);
  return edge ? 'o' : 'f';
}

TEST(EllipseRule, EveryPixelAsTheRuleSays) {
  constexpr int width = 230, height = 170;
  const Box boxes[] = {
      {10, 10, 44, 44},      // a ball
      {3, 5, 26, 14},        // flat, odd width
      {100, 20, 107, 160},   // tall and thin
      {5, 5, 225, 165},      // larger than any cached size
      {-12, -7, 30, 25},     // off the left and top
      {200, 140, 260, 200},  // off the right and bottom
      {-50, 20, 280, 60},    // wider than the bitmap
  };
  constexpr COLORREF outline = RGB(10, 20, 30), inside = RGB(200, 100, 50);
  HPEN pen = CreatePen(PS_SOLID, 1, outline);
  HBRUSH brush = CreateSolidBrush(inside);
  for (const int rop : {R2_COPYPEN, R2_XORPEN}) {
    for (const Box& k : boxes) {
      Canvas c(width, height, RGB(0, 0, 0));
      SelectObject(c.dc, pen);
      SelectObject(c.dc, brush);
      SetROP2(c.dc, rop);
      Ellipse(c.dc, k.l, k.t, k.r, k.b);
      int wrong = 0, firstX = -1, firstY = -1;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const char e = Expected(k, x, y);
          const COLORREF want = e == 'o' ? outline : e == 'f' ? inside : RGB(0, 0, 0);
          if (GetPixel(c.dc, x, y) != want && wrong++ == 0) {
            firstX = x;
            firstY = y;
          }
        }
      }
      EXPECT_EQ(wrong, 0) << "mode " << rop << ", box " << k.l << "," << k.t << "," << k.r << "," << k.b
                          << ": first wrong pixel at " << firstX << "," << firstY;
      SelectObject(c.dc, GetStockObject(BLACK_PEN));
      SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    }
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(EllipseRule, EverySizeUpTo40By40InOneRunAsTheRuleSays) {
  constexpr int side = 44;
  constexpr COLORREF outline = RGB(10, 20, 30), inside = RGB(200, 100, 50);
  HPEN pen = CreatePen(PS_SOLID, 1, outline);
  HBRUSH brush = CreateSolidBrush(inside);
  Canvas c(side, side, RGB(0, 0, 0));
  SelectObject(c.dc, pen);
  SelectObject(c.dc, brush);
  int wrongBoxes = 0;
  for (int w = 1; w <= 40; ++w) {
    for (int h = 1; h <= 40; ++h) {
      c.Clear(RGB(0, 0, 0));
      const Box k{2, 2, 2 + w, 2 + h};
      Ellipse(c.dc, k.l, k.t, k.r, k.b);
      int wrong = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          const char e = Expected(k, x, y);
          if (GetPixel(c.dc, x, y) != (e == 'o' ? outline : e == 'f' ? inside : RGB(0, 0, 0))) ++wrong;
        }
      if (wrong && wrongBoxes++ < 5) ADD_FAILURE() << w << " x " << h << ": " << wrong << " wrong pixels";
    }
  }
  EXPECT_EQ(wrongBoxes, 0);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace
