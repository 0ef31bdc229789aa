// PolygonRuleTest.cpp: Polygon's fill against the even-odd rule worked out
// here row by row from every edge (a pixel is filled when an odd number of
// edges cross its row at or left of it, each crossing rounded up to a whole
// column), for concave, self-crossing and clipped polygons with horizontal
// and steep edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return q;
}

bool Filled(const std::vector<POINT>& p, int x, int y) {
  int left = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    POINT a = p[i], b = p[(i + 1) % p.size()];
    if (a.y > b.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    const std::int64_t cross = a.x + CeilDiv(static_cast<std::int64_t>(y - a.y) * (b.x - a.x), b.y - a.y);
    if (cross <= x) ++left;
  }
  return left % 2 == 1;
}

TEST(PolygonRule, EveryFillPixelAsTheEvenOddRuleSays) {
  constexpr int width = 120, height = 100;
  const std::vector<std::vector<POINT>> shapes = {
      {{10, 10}, {100, 20}, {60, 90}},  // a triangle
      {{60, 5}, {70, 40}, {110, 45}, {75, 60}, {90, 95}, {60, 70}, {30, 95}, {45, 60}, {5, 45}, {50, 40}},  // a star
      {{10, 10}, {100, 80}, {100, 10}, {10, 80}},     // a bow-tie, crossing itself
      {{-30, -20}, {150, 10}, {90, 130}, {-10, 60}},  // off every side
      {{20, 30}, {80, 30}, {80, 31}, {20, 70}},       // horizontal edges
      {{50, 0}, {51, 99}, {52, 0}},                   // steep and thin
  };
  constexpr COLORREF fill = RGB(40, 80, 120);
  HBRUSH brush = CreateSolidBrush(fill);
  for (size_t s = 0; s < shapes.size(); ++s) {
    Canvas c(width, height, RGB(0, 0, 0));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, brush);
    Polygon(c.dc, shapes[s].data(), static_cast<int>(shapes[s].size()));
    int wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if ((GetPixel(c.dc, x, y) == fill) != Filled(shapes[s], x, y) && wrong++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(wrong, 0) << "shape " << s << ": first wrong pixel at " << firstX << "," << firstY;
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(brush);
}

}  // namespace
