// ShapeTest.cpp: Ellipse's box and symmetry, Polygon's even-odd fill and
// its outline, and pen lines.
#include <gtest/gtest.h>

#include "platform/gdi/Surface.h"
#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {
constexpr Legend fillMark[] = {{RGB(128, 128, 128), 'o'}};
}

TEST(Ellipse, OutlineAroundFillInsideTheBox) {
  Canvas c(12, 9);
  SelectObject(c.dc, GetStockObject(GRAY_BRUSH));
  Ellipse(c.dc, 1, 1, 11, 8);
  EXPECT_EQ(c.Show(fillMark, 1),
            "\n"
            "............\n"
            "...######...\n"
            "..#oooooo#..\n"
            ".#oooooooo#.\n"
            ".#oooooooo#.\n"
            ".#oooooooo#.\n"
            "..#oooooo#..\n"
            "...######...\n"
            "............\n");
}

TEST(Ellipse, StaysInItsBoxAndIsSymmetric) {
  struct Box {
    int l, t, r, b;
  };
  // Circles of the ball radii, odd and even sizes, flat and tall boxes.
  const Box boxes[] = {{2, 2, 28, 28}, {1, 1, 43, 43}, {3, 2, 20, 9}, {2, 4, 7, 37}, {5, 5, 6, 6}, {4, 4, 8, 5}};
  for (const Box& k : boxes) {
    Canvas c(48, 48);
    Ellipse(c.dc, k.l, k.t, k.r, k.b);
    bool touchesLeft = false, touchesTop = false, touchesRight = false, touchesBottom = false;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const COLORREF p = GetPixel(c.dc, x, y);
        if (p == paper) continue;
        const bool inside = x >= k.l && x < k.r && y >= k.t && y < k.b;
        EXPECT_TRUE(inside) << "pixel " << x << "," << y << " outside box " << k.l << "," << k.t << "," << k.r << ","
                            << k.b;
        touchesLeft |= x == k.l;
        touchesTop |= y == k.t;
        touchesRight |= x == k.r - 1;
        touchesBottom |= y == k.b - 1;
        // Mirrored in both axes of the box.
        EXPECT_EQ(GetPixel(c.dc, k.l + k.r - 1 - x, y), p) << x << "," << y;
        EXPECT_EQ(GetPixel(c.dc, x, k.t + k.b - 1 - y), p) << x << "," << y;
      }
    }
    EXPECT_TRUE(touchesLeft && touchesTop && touchesRight && touchesBottom)
        << "box " << k.l << "," << k.t << "," << k.r << "," << k.b << c.Show();
  }
}

TEST(Polygon, TriangleFillMeetsItsOutline) {
  Canvas c(10, 8);
  SelectObject(c.dc, GetStockObject(GRAY_BRUSH));
  const POINT tri[] = {{1, 1}, {8, 1}, {1, 6}};
  EXPECT_TRUE(Polygon(c.dc, tri, 3));
  EXPECT_EQ(c.Show(fillMark, 1),
            "\n"
            "..........\n"
            ".########.\n"
            ".#oooo##..\n"
            ".#ooo#....\n"
            ".#oo#.....\n"
            ".###......\n"
            ".#........\n"
            "..........\n");
}

TEST(Polygon, FillIsEvenOddAndExcludesRightAndBottomEdges) {
  // An outer square and an inner one wound the same way, joined by a cut
  // there and back: the inner square is crossed twice, so it stays empty.
  Canvas c(10, 10);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  SelectObject(c.dc, GetStockObject(GRAY_BRUSH));
  const POINT path[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}};
  Polygon(c.dc, path, 10);
  EXPECT_EQ(c.Show(fillMark, 1),
            "\n"
            "..........\n"
            ".oooooooo.\n"
            ".oooooooo.\n"
            ".oo....oo.\n"
            ".oo....oo.\n"
            ".oo....oo.\n"
            ".oo....oo.\n"
            ".oooooooo.\n"
            ".oooooooo.\n"
            "..........\n");
  // A bow tie crossing itself: two triangles meeting at the crossing, each
  // without its right edge and bottom tip.
  c.Clear(paper);
  const POINT bow[] = {{0, 0}, {8, 6}, {8, 0}, {0, 6}};
  Polygon(c.dc, bow, 4);
  EXPECT_EQ(c.Show(fillMark, 1),
            "\n"
            "..........\n"
            "oo.....o..\n"
            "ooo...oo..\n"
            "oooooooo..\n"
            "ooo...oo..\n"
            "oo.....o..\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n");
}

TEST(Polygon, MergedFillUnderACopiedOutline) {
  // Two passes as a translucent disc is drawn: merged fill, then outline.
  const COLORREF under = RGB(0x10, 0x20, 0x80);
  const COLORREF grey = RGB(0x6E, 0x6E, 0x6E);
  Canvas c(7, 6, under);
  HBRUSH brush = CreateSolidBrush(grey);
  SelectObject(c.dc, brush);
  SetROP2(c.dc, R2_MERGEPEN);
  const POINT quad[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  Polygon(c.dc, quad, 4);
  SetROP2(c.dc, R2_COPYPEN);
  SelectObject(c.dc, GetStockObject(NULL_BRUSH));
  Polygon(c.dc, quad, 4);
  const Legend marks[] = {{under, '.'}, {under | grey, 'o'}};
  EXPECT_EQ(c.Show(marks, 2),
            "\n"
            ".......\n"
            ".#####.\n"
            ".#ooo#.\n"
            ".#ooo#.\n"
            ".#####.\n"
            ".......\n");
  DeleteObject(brush);
}

TEST(Lines, LineToStopsShortOfItsEnd) {
  Canvas c(7, 5);
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 6, 0);
  LineTo(c.dc, 6, 4);
  MoveToEx(c.dc, 0, 1, nullptr);
  LineTo(c.dc, 4, 3);
  POINT at{};
  MoveToEx(c.dc, 0, 0, &at);
  EXPECT_EQ(at.x, 4);
  EXPECT_EQ(at.y, 3);
  EXPECT_EQ(c.Show(),
            "\n"
            "#######\n"
            "##....#\n"
            "..##..#\n"
            "......#\n"
            ".......\n");
}

TEST(Lines, ALineToFarOutsideChangesOnlyPixelsInside) {
  // A surface with a margin round the part a context may draw in.
  constexpr int width = 20, height = 16;
  const RECT clip{4, 4, 14, 12};
  const struct {
    const char* name;
    POINT to;
    RECT drawn;  // the pixels inside that the line covers
  } lines[] = {
      {"right", {5000, 9}, {8, 7, 14, 8}},
      {"left", {-5000, 6}, {4, 7, 9, 8}},
      {"below", {9, 5000}, {8, 7, 9, 12}},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.name);
    DWORD pixels[width * height];
    for (DWORD& p : pixels) p = paper;
    gdi::Surface surface{pixels, width, height, width, nullptr};
    HDC dc = gdi::OpenSurfaceDC(&surface, POINT{0, 0}, clip);
    ASSERT_NE(dc, nullptr);
    MoveToEx(dc, 8, 7, nullptr);
    LineTo(dc, line.to.x, line.to.y);
    gdi::CloseSurfaceDC(dc);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool drawn = x >= line.drawn.left && x < line.drawn.right && y >= line.drawn.top && y < line.drawn.bottom;
        if (pixels[y * width + x] != (drawn ? ink : paper)) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}
