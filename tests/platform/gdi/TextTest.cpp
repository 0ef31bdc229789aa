// TextTest.cpp: the loaded fonts' extents and metrics, DrawTextW's layout
// (wrapping, alignment, prefixes, measuring) and that text keeps to its
// rectangle, blended in the text colour.
#include <gtest/gtest.h>

#include "platform/gdi/Surface.h"
#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

// Adds nothing to the base fixture, so each test makes its own context and selects its own font.
class Text : public ::testing::Test {};

// Passing -1 measures up to the terminator. The width belongs to whichever font is selected in dc
// at the time of the call, so a result taken before a SelectObject still describes the earlier
// font.
int Width(HDC dc, const wchar_t* s) {
  SIZE size{};
  EXPECT_TRUE(GetTextExtentPoint32W(dc, s, -1, &size));
  return size.cx;
}

// The columns and rows that differ from paper, as a box.
RECT Ink(const Canvas& c) {
  // The box starts inside out, so the first differing pixel sets all four sides. A blank canvas
  // keeps left at the canvas width and right at -1, which callers can tell from real ink by left >
  // right.
  RECT r{c.width, c.height, -1, -1};
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (GetPixel(c.dc, x, y) != paper) {
        if (x < r.left) r.left = x;
        if (y < r.top) r.top = y;
        // Right and bottom are exclusive, as in any RECT: a single pixel at 3,4 gives {3, 4, 4,
        // 5}.
        if (x + 1 > r.right) r.right = x + 1;
        if (y + 1 > r.bottom) r.bottom = y + 1;
      }
  return r;
}

}  // namespace

TEST_F(Text, ExtentsAddUpAndMetricsDescribeTheCell) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(dc, &tm));
  // The tests below build on this height: line counts, vertical centring and the opaque cell all
  // use 13 rows.
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_GT(tm.tmAveCharWidth, 0);
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32W(dc, L"Shuffle", 7, &size));
  EXPECT_EQ(size.cy, tm.tmHeight);
  // Widths must be plain sums with no adjustment between neighbouring letters, because the layout
  // test below adds up word and space widths to get its expected values.
  EXPECT_EQ(size.cx, Width(dc, L"Shu") + Width(dc, L"ffle"));
  EXPECT_EQ(Width(dc, L""), 0);
  // Characters without a glyph take the room of '?'.
  EXPECT_EQ(Width(dc, L"\x4E2D"), Width(dc, L"?"));
  const int regular = Width(dc, L"About");
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  EXPECT_GT(Width(dc, L"About"), regular);
  // CreateFontW picks the nearest height.
  HFONT big = CreateFontW(19, FW_NORMAL);
  // The request for 19 is answered by the font 18 high, and tm is read again because metrics
  // follow the selected font.
  SelectObject(dc, big);
  GetTextMetricsW(dc, &tm);
  EXPECT_EQ(tm.tmHeight, 18);
  // A font must not be deleted while it is selected in a context, so a stock font takes its place
  // first.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(big);
  DeleteDC(dc);
}

TEST_F(Text, DrawTextMeasuresLinesWrapsAndPrefixes) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const int h = 13;
  const int space = Width(dc, L" ");
  struct Case {
    const wchar_t* text;
    UINT format;
    int boxWidth;
    int lines;
    int width;  // expected DT_CALCRECT width
  };
  const int one = Width(dc, L"one"), two = Width(dc, L"two"), three = Width(dc, L"three");
  // In the wrapping rows, a box exactly as wide as "one two" gives two lines. One pixel less moves
  // "two" to a line of its own, giving three lines whose widest is "three". The space at a break
  // adds no width, and DT_SINGLELINE ignores the box width of 10.
  const Case cases[] = {
      {L"one two three", DT_SINGLELINE, 10, 1, one + two + three + 2 * space},
      {L"one two three", 0, one + space + two, 2, one + space + two},
      {L"one two three", 0, one + space + two - 1, 3, three},
      {L"one\ntwo", DT_CENTER, 200, 2, two > one ? two : one},
      {L"one\r\n\r\ntwo", 0, 200, 3, two > one ? two : one},
      {L"&one", DT_SINGLELINE, 200, 1, one},
      {L"a&&b", DT_SINGLELINE, 200, 1, Width(dc, L"a&b")},
      {L"&one", DT_SINGLELINE | DT_NOPREFIX, 200, 1, Width(dc, L"&one")},
      {L"threethree", 0, three, 2, three},  // a word too wide breaks inside
  };
  for (const Case& k : cases) {
    // The box starts away from the origin, so a width mistaken for a right edge would show. Two
    // lines must turn the bottom from 100 into 7 + 26 = 33.
    RECT r{5, 7, 5 + k.boxWidth, 100};
    const int height = DrawTextW(dc, k.text, -1, &r, k.format | DT_CALCRECT);
    EXPECT_EQ(height, k.lines * h) << static_cast<int>(&k - cases);
    EXPECT_EQ(r.bottom - r.top, k.lines * h) << static_cast<int>(&k - cases);
    EXPECT_EQ(r.right - r.left, k.width) << static_cast<int>(&k - cases);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
  }
  DeleteDC(dc);
}

TEST_F(Text, DrawnTextKeepsToItsRectangleAndAlignment) {
  Canvas c(120, 40);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(c.dc, TRANSPARENT);
  const wchar_t* text = L"Turn the rings, slide the columns";
  // The box is 20 rows high, room for one line of 13 and 7 rows of the next, so wrapped text has
  // to be cut at the bottom edge.
  RECT box{10, 5, 60, 25};
  DrawTextW(c.dc, text, -1, &box, 0);
  RECT ink = Ink(c);
  EXPECT_GE(ink.left, box.left);
  EXPECT_GE(ink.top, box.top);
  EXPECT_LE(ink.right, box.right);
  EXPECT_LE(ink.bottom, box.bottom);
  // The four checks above also pass on a blank canvas, where Ink gives {120, 40, -1, -1}; this one
  // fails there.
  EXPECT_LT(ink.left, ink.right) << "nothing drawn";
  // Right, centred and vertically centred single lines.
  const int w = [&] {
    SIZE s;
    GetTextExtentPoint32W(c.dc, L"Yes", 3, &s);
    return s.cx;
  }();
  struct Align {
    UINT format;
    int left;  // the cell's expected left edge
  };
  // The line box runs from 20 to 100. If w were 20, the cells would start at 20, 80 and 50.
  const Align aligns[] = {{DT_LEFT, 20}, {DT_RIGHT, 100 - w}, {DT_CENTER, 20 + (80 - w) / 2}};
  for (const Align& a : aligns) {
    c.Clear(paper);
    RECT line{20, 0, 100, 40};
    DrawTextW(c.dc, L"Yes", 3, &line, a.format | DT_SINGLELINE | DT_VCENTER);
    ink = Ink(c);
    EXPECT_GE(ink.left, a.left) << a.format;
    EXPECT_LE(ink.right, a.left + w) << a.format;
    EXPECT_GT(ink.right - ink.left, w / 2) << a.format;
    // The cell (13 rows) sits in the middle of the 40 rows.
    EXPECT_GE(ink.top, (40 - 13) / 2) << a.format;
    // The spare 27 rows halve to 13 in whole numbers, so the cell covers rows 13 to 25 and its
    // exclusive bottom is 26.
    EXPECT_LE(ink.bottom, (40 - 13) / 2 + 13) << a.format;
  }
}

TEST_F(Text, GlyphsAreCrispInTheTextColourAndOpaqueModeFillsTheCell) {
  Canvas c(60, 20);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(c.dc, red);
  SetBkMode(c.dc, TRANSPARENT);
  ExtTextOutW(c.dc, 2, 2, 0, nullptr, L"Wave", 4, nullptr);
  // Glyphs are crisp: every pixel is paper or the text colour.
  int full = 0, partial = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      const COLORREF p = GetPixel(c.dc, x, y);
      // A blend of paper and the text colour would pass these two checks, so it is left for the
      // partial count to catch. Any other tint ends the test at its first pixel.
      ASSERT_EQ(GetRValue(p), 255);
      ASSERT_EQ(GetGValue(p), GetBValue(p));
      if (p == red) ++full;
      else if (p != paper) ++partial;
    }
  EXPECT_GT(full, 0);
  EXPECT_EQ(partial, 0);
  // Opaque mode paints the cell's background: the space's cell included.
  c.Clear(paper);
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, blue);
  // A space has no ink of its own, so whatever differs from paper here is background, and its box
  // must be the cell exactly.
  ExtTextOutW(c.dc, 3, 4, 0, nullptr, L" ", 1, nullptr);
  SIZE s;
  GetTextExtentPoint32W(c.dc, L" ", 1, &s);
  EXPECT_EQ(Ink(c).left, 3);
  EXPECT_EQ(Ink(c).top, 4);
  EXPECT_EQ(Ink(c).right, 3 + s.cx);
  EXPECT_EQ(Ink(c).bottom, 4 + 13);
  EXPECT_EQ(GetPixel(c.dc, 3, 4), blue);
  // ETO_CLIPPED keeps the text to the rectangle.
  c.Clear(paper);
  // Back to transparent, so that Ink measures the letters and not a painted background.
  SetBkMode(c.dc, TRANSPARENT);
  const RECT cut{0, 0, 8, 20};
  ExtTextOutW(c.dc, 2, 2, ETO_CLIPPED, &cut, L"Wave", 4, nullptr);
  EXPECT_LE(Ink(c).right, 8);
}

TEST_F(Text, PrefixUnderlinesTheMarkedCharacter) {
  Canvas c(40, 20);
  SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(c.dc, TRANSPARENT);
  RECT r{0, 0, 40, 20};
  DrawTextW(c.dc, L"&o", -1, &r, DT_SINGLELINE);
  TEXTMETRICW tm;
  GetTextMetricsW(c.dc, &tm);
  // 'o' has no ink on the row under its baseline; the underline has.
  const int underline = tm.tmAscent + 1;
  // The same pixel is read again after drawing "o" without the prefix, which shows that the ink
  // comes from the underline and not from the letter.
  EXPECT_EQ(GetPixel(c.dc, 1, underline), ink);
  c.Clear(paper);
  DrawTextW(c.dc, L"o", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(GetPixel(c.dc, 1, underline), paper);
}

TEST_F(Text, TheUnderlineShowsWhenThePaintedAreaStartsOrEndsAtItsRow) {
  TEXTMETRICW tm;
  {
    // This canvas only lends a context for the metrics, since the underline's row must be known
    // before the areas can be built.
    Canvas c(4, 4);
    SelectObject(c.dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetricsW(c.dc, &tm);
  }
  const int underline = tm.tmAscent + 1;
  constexpr int width = 40, height = 20;
  // The part a paint may draw in, as a window context gives it.
  const RECT areas[] = {{0, underline, width, height}, {0, 0, width, underline + 1}};
  for (const RECT& area : areas) {
    SCOPED_TRACE(testing::Message() << "rows " << area.top << " to " << area.bottom);
    // Fresh pixels for each area, so an underline drawn in the first pass cannot satisfy the
    // second.
    DWORD pixels[width * height];
    for (DWORD& p : pixels) p = paper;
    gdi::Surface surface{pixels, width, height, width, nullptr};
    HDC dc = gdi::OpenSurfaceDC(&surface, POINT{0, 0}, area);
    ASSERT_NE(dc, nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    RECT r{0, 0, width, height};
    DrawTextW(dc, L"&o", -1, &r, DT_SINGLELINE);
    gdi::CloseSurfaceDC(dc);
    // Column 1 of the underline's row: with an ascent of 10 that would be row 11, index 441.
    EXPECT_EQ(pixels[underline * width + 1], ink);
  }
}
