// ContextTest.cpp: a fresh memory context's defaults, SelectObject's
// previous objects, mix modes, window contexts and BitBlt's clipping.
#include <gtest/gtest.h>

#include "platform/gdi/Surface.h"
#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

// Checks drawing state and pixel results through two kinds of context: memory contexts, bare or
// inside a Canvas, and contexts that gdi::OpenSurfaceDC opens over a pixel array owned by the
// test. A typical test selects its objects, draws, then compares single pixels or a text picture
// with one character a pixel. DeleteObject refuses an object that a context still holds, so tests
// put stock objects back, or delete the context, before they delete their own pens, brushes and
// bitmaps.
TEST(Context, FreshMemoryContextDefaults) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  // The pen is the solid black one-pixel pen, the brush white: swapping them
  // out hands the defaults back.
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
  // The default bitmap is no real surface: drawing does nothing, reading
  // finds nothing.
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 0, 0, red), CLR_INVALID);
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(Context, FreshContextOutlinesInBlack) {
  // The canvas starts blue, so the '.' pixels inside the box show that the default brush really
  // filled it.
  Canvas c(5, 4, blue);
  Rectangle(c.dc, 0, 0, 5, 4);
  EXPECT_EQ(c.Show(),
            "\n"
            "#####\n"
            "#...#\n"
            "#...#\n"
            "#####\n");
}

TEST(Context, SelectObjectReturnsPreviousOfTheSameKind) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH b1 = CreateSolidBrush(red), b2 = CreateSolidBrush(green);
  HPEN p1 = CreatePen(PS_SOLID, 0, blue);
  HBITMAP bm = CreateCompatibleBitmap(dc, 2, 2);
  EXPECT_EQ(SelectObject(dc, b1), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, p1), GetStockObject(BLACK_PEN));  // pens apart from brushes
  // b2 pushes b1 out, which leaves b1 free to be deleted at the end.
  EXPECT_EQ(SelectObject(dc, b2), b1);
  HGDIOBJ defaultBitmap = SelectObject(dc, bm);
  EXPECT_NE(defaultBitmap, nullptr);
  EXPECT_EQ(SelectObject(dc, defaultBitmap), bm);
  // Selecting null fails and changes nothing: b2 is still held, as the refused deletion below
  // shows.
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
  // An object still selected is not deleted; stock objects ignore deletion.
  EXPECT_FALSE(DeleteObject(b2));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(b2));
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
  // The deletion above reported success, yet the stock brush can still be selected.
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
  DeleteDC(dc);
  DeleteObject(b1);
  DeleteObject(p1);
  DeleteObject(bm);
}

TEST(Context, MergeOrsFillAndOutlineIntoThePixel) {
  const COLORREF old = RGB(0x12, 0x40, 0x81);
  const COLORREF fillColour = RGB(0x6E, 0x6E, 0x6E);
  const COLORREF penColour = RGB(0x01, 0x02, 0x04);
  Canvas c(5, 5, old);
  HBRUSH brush = CreateSolidBrush(fillColour);
  HPEN pen = CreatePen(PS_SOLID, 1, penColour);
  SelectObject(c.dc, brush);
  SelectObject(c.dc, pen);
  EXPECT_EQ(SetROP2(c.dc, R2_MERGEPEN), R2_COPYPEN);
  // The box spans columns and rows 1 to 3, so (2, 2) is its one fill pixel, (1, 1) is an outline
  // corner and (0, 0) lies outside.
  Rectangle(c.dc, 1, 1, 4, 4);
  // Worked by channel: 0x12 | 0x6E = 0x7E, 0x40 | 0x6E = 0x6E and 0x81 | 0x6E = 0xEF. The corner
  // below becomes 0x13, 0x42, 0x85 in the same way.
  EXPECT_EQ(GetPixel(c.dc, 2, 2), old | fillColour);
  EXPECT_EQ(GetPixel(c.dc, 1, 1), old | penColour);
  EXPECT_EQ(GetPixel(c.dc, 0, 0), old);
  // A black pen in merge mode leaves the outline's pixels as they were.
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  // The grey brush has to go as well, since its fill ORed into the shapes would change the pixels
  // inside them.
  SelectObject(c.dc, GetStockObject(NULL_BRUSH));
  c.Clear(old);
  Rectangle(c.dc, 0, 0, 5, 5);
  Ellipse(c.dc, 0, 0, 5, 5);
  POINT tri[] = {{0, 0}, {4, 0}, {0, 4}};
  Polygon(c.dc, tri, 3);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(c.dc, x, y), old) << x << "," << y;
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
  DeleteObject(pen);
}

TEST(Context, XorAndNotModes) {
  const COLORREF old = RGB(0x0F, 0xF0, 0x55);
  Canvas c(3, 1, old);
  HPEN pen = CreatePen(PS_SOLID, 0, RGB(0xFF, 0x0F, 0x00));
  SelectObject(c.dc, pen);
  SetROP2(c.dc, R2_XORPEN);
  // LineTo leaves out its end point, so each line here changes exactly one pixel: (0, 0) by XOR,
  // then (1, 0) by NOT. Pixel (2, 0) stays as the control.
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 1, 0);
  SetROP2(c.dc, R2_NOT);
  MoveToEx(c.dc, 1, 0, nullptr);
  LineTo(c.dc, 2, 0);
  // 0x0F ^ 0xFF = 0xF0, 0xF0 ^ 0x0F = 0xFF, and 0x55 ^ 0x00 leaves 0x55. NOT takes no colour from
  // the pen and flips each channel of the old pixel.
  EXPECT_EQ(GetPixel(c.dc, 0, 0), RGB(0xF0, 0xFF, 0x55));
  EXPECT_EQ(GetPixel(c.dc, 1, 0), RGB(0xF0, 0x0F, 0xAA));
  EXPECT_EQ(GetPixel(c.dc, 2, 0), old);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Context, WindowContextTranslatesAndClips) {
  DWORD pixels[8 * 6];
  for (DWORD& p : pixels) p = paper;
  gdi::Surface surface{pixels, 7, 6, 8, nullptr};  // pitch wider than the rows
  // The point is where the context's (0, 0) falls on the surface; the clip rectangle is in surface
  // coordinates. Columns 1 to 5 and rows 1 to 3 may be drawn.
  HDC dc = gdi::OpenSurfaceDC(&surface, POINT{2, 1}, RECT{1, 1, 6, 4});
  ASSERT_NE(dc, nullptr);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Rectangle(dc, -3, -3, 10, 10);
  EXPECT_EQ(GetPixel(dc, -1, 0), ink);  // surface (1, 1)
  // This is surface (0, 1), a real pixel but left of the clip, so reading it fails just as drawing
  // there does.
  EXPECT_EQ(GetPixel(dc, -2, 0), CLR_INVALID);
  gdi::CloseSurfaceDC(dc);
  std::string s = "\n";
  for (int y = 0; y < 6; ++y) {
    // All 8 columns of the pitch are read, not just the surface's 7, so a write into the padding
    // would show up in the picture.
    for (int x = 0; x < 8; ++x) s += pixels[y * 8 + x] == ink ? '#' : '.';
    s += '\n';
  }
  EXPECT_EQ(s,
            "\n"
            "........\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            "........\n"
            "........\n");
}

// The destination corner and size, then the source corner, in the order BitBlt takes them; picture
// is the whole destination afterwards.
struct BlitCase {
  const char* name;
  int x, y, w, h, sx, sy;
  const char* picture;
};

TEST(Context, BitBltClipsToBothSurfaces) {
  // The source: a 3 x 3 block of red with a green centre.
  Canvas src(3, 3, red);
  SetPixel(src.dc, 1, 1, green);
  // Cutting one side must shift the other by the same amount. With the destination at (-1, -1),
  // pixel (0, 0) takes source (1, 1), the green centre. With the source at (-1, -1), source (0, 0)
  // lands at (3, 3) instead of (2, 2). Destination pixels with no source pixel behind them keep
  // their old colour.
  const BlitCase cases[] = {
      {"whole", 1, 1, 3, 3, 0, 0, "\n.....\n.rrr.\n.rgr.\n.rrr.\n.....\n"},
      {"past the destination's corner", 3, 3, 3, 3, 0, 0, "\n.....\n.....\n.....\n...rr\n...rg\n"},
      {"before the destination's corner", -1, -1, 3, 3, 0, 0, "\ngr...\nrr...\n.....\n.....\n.....\n"},
      {"past the source's edge", 0, 0, 5, 5, 1, 1, "\ngr...\nrr...\n.....\n.....\n.....\n"},
      {"before the source's edge", 2, 2, 3, 3, -1, -1, "\n.....\n.....\n.....\n...rr\n...rg\n"},
  };
  for (const BlitCase& k : cases) {
    Canvas dst(5, 5);
    EXPECT_TRUE(BitBlt(dst.dc, k.x, k.y, k.w, k.h, src.dc, k.sx, k.sy, SRCCOPY));
    EXPECT_EQ(dst.Show(), k.picture) << k.name;
  }
}

// Source and destination overlap here, so the copying order matters: moving down from the top row
// first would read rows already overwritten and smear row 0 over the whole bitmap.
TEST(Context, BitBltWithinOneBitmapCopiesEveryRowFromItsSource) {
  constexpr int rows = 6;
  // Every row gets its own colour, so a row copied from the wrong place cannot pass; for rows 0 to
  // 5 the channels stay within 0 to 255.
  auto colour = [](int row) { return RGB(40 * row, 255 - 40 * row, row); };
  const struct {
    const char* name;
    int toY, fromY;
  } shifts[] = {{"a row down", 1, 0}, {"a row up", 0, 1}};
  for (const auto& shift : shifts) {
    SCOPED_TRACE(shift.name);
    Canvas c(3, rows);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < 3; ++x) SetPixel(c.dc, x, y, colour(y));
    EXPECT_TRUE(BitBlt(c.dc, 0, shift.toY, 3, rows - 1, c.dc, 0, shift.fromY, SRCCOPY));
    for (int y = 0; y < rows; ++y) {
      // Five rows are copied. Moving down, rows 1 to 5 change and row 3 wants colour(2); moving
      // up, rows 0 to 4 change and row 3 wants colour(4). The row left over keeps its own colour.
      const bool copied = y >= shift.toY && y < shift.toY + rows - 1;
      const COLORREF want = copied ? colour(y - shift.toY + shift.fromY) : colour(y);
      for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(c.dc, x, y), want) << x << "," << y;
    }
  }
}

TEST(Context, BitBltIntoAWindowContextKeepsToItsClip) {
  Canvas src(4, 4, red);
  DWORD pixels[6 * 5];
  for (DWORD& p : pixels) p = paper;
  gdi::Surface surface{pixels, 6, 5, 6, nullptr};
  // The 4 x 4 block would cover surface rows 1 to 4, but the clip ends before row 3, so only rows
  // 1 and 2 turn red.
  HDC dc = gdi::OpenSurfaceDC(&surface, POINT{1, 1}, RECT{0, 0, 6, 3});
  BitBlt(dc, 0, 0, 4, 4, src.dc, 0, 0, SRCCOPY);
  gdi::CloseSurfaceDC(dc);
  std::string s = "\n";
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) s += pixels[y * 6 + x] == red ? 'r' : '.';
    s += '\n';
  }
  EXPECT_EQ(s, "\n......\n.rrrr.\n.rrrr.\n......\n......\n");
}

TEST(Context, BitmapStoreRunsOutAndTakesFreedRoomBack) {
  HDC dc = CreateCompatibleDC(nullptr);
  // The array bounds the loop. count rises only after a successful creation, so made[0] to
  // made[count - 1] are valid handles, and reaching 64 means that the store never ran out.
  HBITMAP made[64];
  int count = 0;
  while (count < 64 && (made[count] = CreateCompatibleBitmap(dc, 240, 320)) != nullptr) ++count;
  EXPECT_GE(count, 4) << "room for several screen-sized bitmaps";
  ASSERT_LT(count, 64);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 240, 320), nullptr);
  // The freed room in the middle is used again, and a fresh bitmap is black.
  ASSERT_GE(count, 2);
  SelectObject(dc, made[1]);
  // Leaves a mark in the bitmap's room, so that the later read of the same pixel can tell cleared
  // memory from reused old contents.
  SetPixel(dc, 5, 5, red);
  SelectObject(dc, GetStockObject(NULL_BRUSH));  // not a bitmap: the bitmap stays
  EXPECT_FALSE(DeleteObject(made[1]));
  HDC other = CreateCompatibleDC(nullptr);
  // Deleting the context lets go of made[1], which the refused deletion above shows was still
  // held.
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(made[1]));
  // The store was full, so this can only succeed in the room just freed.
  made[1] = CreateCompatibleBitmap(other, 240, 320);
  ASSERT_NE(made[1], nullptr);
  SelectObject(other, made[1]);
  EXPECT_EQ(GetPixel(other, 5, 5), RGB(0, 0, 0));
  // Must come before the loop: made[1] is selected here and its deletion would otherwise fail.
  DeleteDC(other);
  for (int i = 0; i < count; ++i) EXPECT_TRUE(DeleteObject(made[i]));
}
