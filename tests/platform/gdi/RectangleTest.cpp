// RectangleTest.cpp: Rectangle's outline, fill and exclusive edges, FillRect,
// and the null pen and null brush.
#include <gtest/gtest.h>

#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

// Right and bottom are exclusive: the box 1,1,5,4 has its outline in columns 1 and 4 and rows 1
// and 3, which leaves two pixels of fill in row 2.
TEST(Rectangle, OutlineAlongLeftTopAndInsideRightBottom) {
  Canvas c(8, 6);
  HBRUSH fill = CreateSolidBrush(red);
  SelectObject(c.dc, fill);
  Rectangle(c.dc, 1, 1, 5, 4);
  EXPECT_EQ(c.Show(),
            "\n"
            "........\n"
            ".####...\n"
            ".#rr#...\n"
            ".####...\n"
            "........\n"
            "........\n");
  // A brush still selected in a context is not deleted by DeleteObject, so a stock brush takes its
  // place first.
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(fill);
}

struct NullCase {
  const char* name;
  int pen;
  int brush;
  const char* picture;
};

TEST(Rectangle, NullPenAndNullBrush) {
  const NullCase cases[] = {
      {"null brush: outline only", BLACK_PEN, NULL_BRUSH, "\n......\n.####.\n.#..#.\n.#..#.\n.####.\n......\n"},
      {"null pen: fill covers the whole box", NULL_PEN, BLACK_BRUSH,
       "\n......\n.####.\n.####.\n.####.\n.####.\n......\n"},
      {"both null: nothing", NULL_PEN, NULL_BRUSH, "\n......\n......\n......\n......\n......\n......\n"},
  };
  for (const NullCase& k : cases) {
    Canvas c(6, 6);
    // Stock objects belong to the system, so these need no deleting afterwards.
    SelectObject(c.dc, GetStockObject(k.pen));
    SelectObject(c.dc, GetStockObject(k.brush));
    Rectangle(c.dc, 1, 1, 5, 5);
    EXPECT_EQ(c.Show(), k.picture) << k.name;
  }
}

// In a box one pixel wide or high the opposite outlines share the same pixels and no inside is
// left, so the red never shows. The last box has equal left and right and draws nothing, although
// it is two rows high.
TEST(Rectangle, ThinBoxesAreAllOutline) {
  Canvas c(6, 4);
  HBRUSH fill = CreateSolidBrush(red);
  SelectObject(c.dc, fill);
  Rectangle(c.dc, 1, 1, 2, 3);  // one column
  Rectangle(c.dc, 3, 2, 6, 3);  // one row
  Rectangle(c.dc, 4, 0, 4, 2);  // empty
  EXPECT_EQ(c.Show(),
            "\n"
            "......\n"
            ".#....\n"
            ".#.###\n"
            "......\n");
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(fill);
}

TEST(Rectangle, ThinBoxesInAnInvertingModeAreInvertedOnce) {
  for (HGDIOBJ brush : {GetStockObject(NULL_BRUSH), GetStockObject(WHITE_BRUSH)}) {
    Canvas c(6, 4);
    SelectObject(c.dc, brush);
    // R2_NOT flips what is there, so a pixel visited twice would be paper again. In the box
    // 1,0,2,4 the left and right outlines are both column 1, which must still be flipped just
    // once, with a brush or without.
    SetROP2(c.dc, R2_NOT);
    Rectangle(c.dc, 1, 0, 2, 4);  // one column
    Rectangle(c.dc, 3, 2, 6, 3);  // one row
    EXPECT_EQ(c.Show(),
              "\n"
              ".#....\n"
              ".#....\n"
              ".#.###\n"
              ".#....\n");
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  }
}

TEST(Rectangle, FillRectIgnoresPenAndMixMode) {
  Canvas c(5, 4, blue);
  // Were this mode applied, red merged into blue would give magenta, which the picture shows as
  // '?'.
  SetROP2(c.dc, R2_MERGEPEN);
  HBRUSH fill = CreateSolidBrush(red);
  RECT r{1, 1, 4, 3};
  FillRect(c.dc, &r, fill);
  EXPECT_EQ(c.Show(),
            "\n"
            "bbbbb\n"
            "brrrb\n"
            "brrrb\n"
            "bbbbb\n");
  DeleteObject(fill);
}

TEST(Rectangle, LargerThanTheBitmapShowsOnlyLeftAndTopOutline) {
  // A box one pixel beyond the right and bottom edges: its right and bottom
  // outline falls outside.
  Canvas c(4, 3);
  HBRUSH fill = CreateSolidBrush(green);
  SelectObject(c.dc, fill);
  // The right outline would be column 4 and the bottom one row 3, while the bitmap ends at column
  // 3 and row 2.
  Rectangle(c.dc, 0, 0, 5, 4);
  EXPECT_EQ(c.Show(),
            "\n"
            "####\n"
            "#ggg\n"
            "#ggg\n");
  SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(fill);
}
