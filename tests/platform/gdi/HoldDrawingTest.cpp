// HoldDrawingTest.cpp: drawing held (a replay nobody sees) leaves every
// pixel as it was while each primitive returns what it returns when it
// draws; let go, the same calls draw again.
#include <gtest/gtest.h>

#include "platform/gdi/Surface.h"
#include "tests/platform/gdi/Canvas.h"

namespace {

using namespace gditest;

// Holds what each primitive returned in one pass, so that a held pass and a drawing pass can be
// compared field by field. FillRect and DrawTextW return int where the others return BOOL.
struct Returns {
  BOOL rectangle, ellipse, polygon, line, blit;
  int fill, text;
};

// Both passes go through here, so their calls differ only in the target. The source must be at
// least 3 x 3, the size of the blit.
Returns DrawEverything(HDC dc, HDC source) {
  Returns r{};
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  r.rectangle = Rectangle(dc, 0, 0, 4, 4);
  r.ellipse = Ellipse(dc, 2, 2, 7, 7);
  POINT tri[] = {{0, 7}, {7, 7}, {0, 3}};
  r.polygon = Polygon(dc, tri, 3);
  MoveToEx(dc, 0, 0, nullptr);
  r.line = LineTo(dc, 7, 7);
  RECT box{4, 0, 8, 3};
  r.fill = FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  r.blit = BitBlt(dc, 5, 5, 3, 3, source, 0, 0, SRCCOPY);
  RECT textBox{0, 0, 8, 8};
  r.text = DrawTextW(dc, L"ab", 2, &textBox, DT_LEFT);
  return r;
}

TEST(HoldDrawing, HeldDrawsNothingAndReturnsAsWhenItDraws) {
  Canvas held(8, 8, paper), drawn(8, 8, paper), source(3, 3, red);
  const std::string blank = held.Show();
  // The switch takes no context, so it holds for all of them. The canvases are made before it
  // because their constructor clears them with FillRect.
  gdi::HoldDrawing(true);
  const Returns whileHeld = DrawEverything(held.dc, source.dc);
  EXPECT_EQ(GetPixel(held.dc, 1, 1), paper) << "single pixels are still read";
  EXPECT_EQ(SetPixel(held.dc, 7, 0, ink), ink) << "and set";
  gdi::HoldDrawing(false);
  EXPECT_EQ(GetPixel(held.dc, 7, 0), ink);
  // Puts back the one pixel set on purpose, so that any other difference from blank comes from a
  // primitive.
  SetPixel(held.dc, 7, 0, paper);
  EXPECT_EQ(held.Show(), blank);
  const Returns drawing = DrawEverything(drawn.dc, source.dc);
  // Without this check, primitives that never draw would pass too.
  EXPECT_NE(drawn.Show(), blank);
  EXPECT_EQ(whileHeld.rectangle, drawing.rectangle);
  EXPECT_EQ(whileHeld.ellipse, drawing.ellipse);
  EXPECT_EQ(whileHeld.polygon, drawing.polygon);
  EXPECT_EQ(whileHeld.line, drawing.line);
  EXPECT_EQ(whileHeld.fill, drawing.fill);
  EXPECT_EQ(whileHeld.blit, drawing.blit);
  EXPECT_EQ(whileHeld.text, drawing.text);
}

}  // namespace
