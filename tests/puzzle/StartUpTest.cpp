// StartUpTest.cpp: what the program's static objects hold when main() starts:
// the starting layout, the game object's fields, the built and projected
// model, and the drawing objects with their colours.
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "puzzle/Moves.h"
#include "render/DrawingObjects.h"
#include "tests/puzzle/StartState.h"

namespace {

TEST(StartUp, PuzzleStartsSolvedInTheStartingLayout) {
  const StartState& s = *startState;
  EXPECT_EQ(s.ballSlot, StartLayout);
  EXPECT_EQ(s.columnsRaised, 1);
  EXPECT_EQ(s.solved, 1);
  RestoreStartState();
  EXPECT_EQ(IsSolved(), 1);
  // The spares start in the top end slots of the long columns.
  for (int spare : {0, 9, 14}) EXPECT_EQ(BallColour[spare], 5) << spare;
  EXPECT_EQ(s.ballSlot[0], 0);
  EXPECT_EQ(s.ballSlot[9], 10);
  EXPECT_EQ(s.ballSlot[14], 16);
}

TEST(StartUp, GameObjectFields) {
  const PuzzleGame& g = startState->game;
  EXPECT_EQ(g.selectedRing, 0);
  EXPECT_EQ(g.dragAnchorX, -1);
  EXPECT_EQ(g.dragAnchorY, -1);
  EXPECT_EQ(g.viewPitch, 345.0f);
  EXPECT_EQ(g.viewYaw, 180.0f);
  EXPECT_EQ(g.dragThresholdSq, 30.0f);
  EXPECT_EQ(g.lastPointerX, 0);
  EXPECT_EQ(g.lastPointerY, 0);
  EXPECT_EQ(startState->dragMode, DragNone);
}

TEST(StartUp, ModelWasBuiltAndProjectedForTheStartingView) {
  const StartState& s = *startState;
  EXPECT_EQ(s.faceCursor, 1);
  EXPECT_EQ(s.boxFaceCursor, 6);
  // Built from the completed slot table: ball 6 sits in column B.
  EXPECT_EQ(s.shapes[6].modelX[0], 570.6339111328125f);
  // Projected by the constructor's view rebuild.
  EXPECT_EQ(s.viewMatrix.m[3], 120.0f);
  EXPECT_EQ(s.viewMatrix.m[7], 134.0f);
  EXPECT_EQ(s.shapes[0].screenX[0], 120);
  EXPECT_EQ(s.shapes[0].screenY[0], 58);
  EXPECT_EQ(s.shapes[0].depth[0], 102);
  EXPECT_EQ(s.ringBox.screenX[0], 66);
}

// The ring of every slot follows from its row: rows 1-2 upper, 3-4 lower,
// 0 and 5 end slots.
TEST(StartUp, SlotRingFollowsTheRows) {
  struct Column {
    int firstSlot, firstRow, rows;
  };
  const Column columns[] = {{0, 0, 6}, {6, 1, 4}, {10, 0, 6}, {16, 0, 6}, {22, 1, 4}};
  for (const Column& c : columns)
    for (int i = 0; i < c.rows; ++i) {
      const int row = c.firstRow + i;
      const int ring = row == 1 || row == 2 ? 1 : row == 3 || row == 4 ? 2 : -1;
      EXPECT_EQ(SlotRing[c.firstSlot + i], ring) << "slot " << c.firstSlot + i;
    }
  EXPECT_EQ(SlotRing[15], -1);
  EXPECT_EQ(SlotRing[16], -1);
}

// Fills a pixel with each brush, and outlines one with the pen, to read back
// the colours the objects were created with.
TEST(StartUp, DrawingObjectsHaveTheirColours) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 4);
  ASSERT_NE(bitmap, nullptr);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);

  struct Case {
    const char* name;
    HBRUSH brush;
    COLORREF colour;
  };
  const Case cases[] = {
      {"background", backgroundBrush, 0x0040C040},
      {"solved", solvedBrush, 0x00C00000},
      {"red", Palette[0], 0x001111F5},
      {"orange", Palette[1], 0x000079E6},
      {"green", Palette[2], 0x0032F532},
      {"blue", Palette[3], 0x00F53232},
      {"yellow", Palette[4], 0x0000F5F5},
      {"near-black", Palette[5], 0x00000005},
      {"grey", Palette[6], 0x006E6E6E},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.brush, nullptr) << c.name;
    const RECT pixel = {0, 0, 1, 1};
    FillRect(dc, &pixel, c.brush);
    EXPECT_EQ(GetPixel(dc, 0, 0), c.colour) << c.name;
  }

  // The null brush fills nothing; the pen draws a black outline.
  const RECT all = {0, 0, 8, 4};
  FillRect(dc, &all, Palette[6]);
  SelectObject(dc, nullBrush);
  SelectObject(dc, outlinePen);
  Rectangle(dc, 0, 0, 8, 4);
  EXPECT_EQ(GetPixel(dc, 0, 0), 0x00000000u);
  EXPECT_EQ(GetPixel(dc, 7, 3), 0x00000000u);
  EXPECT_EQ(GetPixel(dc, 3, 2), 0x006E6E6Eu);

  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
