// ColourMapTest.cpp: the device's colour map: brushes and pens draw their
// shown colour, in fills, outlines and OR merges alike; text is not mapped;
// a map too long is refused and the old one kept.
#include <gtest/gtest.h>

#include "platform/ColourMap.h"
#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

constexpr COLORREF drawnFill = RGB(10, 20, 30), drawnLine = RGB(1, 2, 3);
constexpr COLORREF grey = RGB(0x40, 0x40, 0x40);
constexpr Legend marks[] = {{drawnFill, 'f'}, {drawnLine, 'l'}, {RGB(0x40, 0xFF, 0x40), 'm'}};

struct MapScope {
  explicit MapScope(const device::ColourPair* pairs, int count) { EXPECT_TRUE(device::SetColourMap(pairs, count)); }
  ~MapScope() { device::SetColourMap(nullptr, 0); }
};

}  // namespace

TEST(ColourMap, BrushesAndPensDrawTheirShownColourAndMergesUseIt) {
  const device::ColourPair pairs[] = {{drawnFill, red}, {drawnLine, blue}, {RGB(0x20, 0x20, 0x20), grey}};
  MapScope map(pairs, 3);
  Canvas c(7, 4);
  HBRUSH fill = CreateSolidBrush(drawnFill);
  HPEN line = CreatePen(PS_SOLID, 0, drawnLine);
  SelectObject(c.dc, fill);
  SelectObject(c.dc, line);
  Rectangle(c.dc, 0, 0, 4, 4);
  RECT strip{4, 0, 5, 4};
  FillRect(c.dc, &strip, fill);
  // An OR merge of a mapped grey over green shows green | the shown grey.
  HBRUSH merge = CreateSolidBrush(RGB(0x20, 0x20, 0x20));
  HBRUSH under = CreateSolidBrush(green);
  RECT right{5, 0, 7, 4};
  FillRect(c.dc, &right, under);
  SelectObject(c.dc, merge);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  SetROP2(c.dc, R2_MERGEPEN);
  Rectangle(c.dc, 5, 0, 8, 5);
  EXPECT_EQ(Picture(c.dc, 7, 4, marks, 3),
            "\n"
            "bbbbrmm\n"
            "brrbrmm\n"
            "brrbrmm\n"
            "bbbbrmm\n");
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(fill), static_cast<HGDIOBJ>(line), static_cast<HGDIOBJ>(merge),
                    static_cast<HGDIOBJ>(under)})
    DeleteObject(o);
}

TEST(ColourMap, AnEmptyMapShowsColoursAsDrawnAndATooLongOneIsRefused) {
  EXPECT_EQ(device::ShownColour(drawnFill), drawnFill);
  const device::ColourPair one[] = {{drawnFill, red}};
  MapScope map(one, 1);
  device::ColourPair many[device::MaxColourPairs + 1] = {};
  EXPECT_FALSE(device::SetColourMap(many, device::MaxColourPairs + 1));
  EXPECT_FALSE(device::SetColourMap(many, -1));
  EXPECT_EQ(device::ShownColour(drawnFill), red) << "the old map is kept";
  // The word's top byte is not part of the colour.
  EXPECT_EQ(device::ShownColour(drawnFill | 0xFF000000u), red);
  EXPECT_EQ(device::ShownColour(drawnLine), drawnLine);
}
