// ModelTest.cpp: the slot table's exact floats, the discs, the balls and
// the ring box as the model build leaves them, and ball placement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/puzzle/StartState.h"

namespace {

// Checks the geometry that the model build leaves in the slot table, the three discs, the balls
// and the ring box, then moves one ball and puts it back. Floats are compared with EXPECT_EQ, so a
// change in rounding or in the order of the arithmetic fails even when the picture would look the
// same. The fixture restores the captured start state around each test, which lets the tests read
// the shared shapes directly and run in any order.
class ModelTest : public StartStateTest {};

TEST_F(ModelTest, SlotTableHoldsTheSinglePrecisionCentres) {
  // The five columns stand 72 degrees apart on a circle of radius 600 about the y axis. The second
  // is at x = 600 sin 72 = 570.63, z = -600 cos 72 = -185.41; the last two mirror the third and
  // second in x.
  const float bx = 570.6339111328125f, bz = -185.4102020263672f;
  const float cx = 352.671142578125f, cz = 485.4101867675781f;
  struct Column {
    int firstSlot, rows;
    float x, z;
    const float* heights;
  };
  const float longHeights[] = {800, 480, 160, -160, -480, -800};
  const float shortHeights[] = {480, 160, -160, -480};
  const Column columns[] = {
      {0, 6, 0.0f, -600.0f, longHeights}, {6, 4, bx, bz, shortHeights},   {10, 6, cx, cz, longHeights},
      {16, 6, -cx, cz, longHeights},      {22, 4, -bx, bz, shortHeights},
  };
  for (const Column& c : columns)
    for (int i = 0; i < c.rows; ++i) {
      // Slots run down each column from the top: slot 13 is 10 + 3, so its height is
      // longHeights[3] = -160.
      const int slot = c.firstSlot + i;
      EXPECT_EQ(SlotCoords[slot][0], c.x) << "slot " << slot;
      EXPECT_EQ(SlotCoords[slot][1], c.heights[i]) << "slot " << slot;
      EXPECT_EQ(SlotCoords[slot][2], c.z) << "slot " << slot;
    }
}

TEST_F(ModelTest, DiscVerticesCarryTheTruncatedPi) {
  struct Vertex {
    int k;
    float x, z;
  };
  // Vertex k lies at 24k degrees on a circle of radius 800: x = 800 sin, z = -800 cos. Vertices 5
  // and 10 would both have z = 400 with an exact pi.
  const Vertex vertices[] = {
      {0, 0.0f, -800.0f},
      {3, 760.84521f, -247.21358f},
      {4, 795.617554f, 83.6228409f},  // the sine rounded before the product
      {5, 692.82031f, 400.00006f},
      {7, 166.32935f, 782.51813f},
      {10, -692.82037f, 399.99991f},
  };
  const float heights[] = {640.0f, 0.0f, -640.0f};
  for (int disc = 0; disc < 3; ++disc) {
    const Shape& s = shapes[TopDisc + disc];
    for (const Vertex& v : vertices) {
      EXPECT_EQ(s.modelX[v.k], v.x) << "disc " << disc << " vertex " << v.k;
      EXPECT_EQ(s.modelY[v.k], heights[disc]) << "disc " << disc << " vertex " << v.k;
      EXPECT_EQ(s.modelZ[v.k], v.z) << "disc " << disc << " vertex " << v.k;
    }
    EXPECT_EQ(s.vertexCount, 15);
    EXPECT_EQ(s.faceCount, 1);
    EXPECT_EQ(s.faceVertexCount, 15);
    EXPECT_EQ(s.faceColour, 6);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s.faceVertices[i], i) << "disc " << disc;
  }
}

TEST_F(ModelTest, BallsAreOneVertexShapesWithColourAndSize) {
  for (int ball = 0; ball < BallCount; ++ball) {
    const Shape& s = shapes[ball];
    EXPECT_EQ(s.vertexCount, 1) << ball;
    EXPECT_EQ(s.faceCount, 1) << ball;
    EXPECT_EQ(s.faceVertexCount, 0) << ball;
    EXPECT_EQ(s.faceVertices[0], 0) << ball;
    // A ball has one vertex, so this entry is no corner index; it holds the size, 10.
    EXPECT_EQ(s.faceVertices[1], 10) << ball;
    EXPECT_EQ(s.faceColour, BallColour[ball]) << ball;
  }
  EXPECT_EQ(shapes[0].modelX[0], 0.0f);
  EXPECT_EQ(shapes[0].modelY[0], 800.0f);
  EXPECT_EQ(shapes[0].modelZ[0], -600.0f);
  EXPECT_EQ(shapes[0].faceColour, 5);
  // The colour groups of the ball table.
  const int colourOfGroup[][2] = {{1, 0}, {5, 3}, {10, 4}, {15, 2}, {19, 1}};
  for (const auto& group : colourOfGroup)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shapes[group[0] + i].faceColour, group[1]) << group[0] + i;
}

TEST_F(ModelTest, BoxFacesLieInTheirPlanes) {
  EXPECT_EQ(ringBox.vertexCount, 8);
  struct Plane {
    int axis;  // 0 x, 1 y, 2 z
    float value;
  };
  const Plane planes[6] = {{2, 600}, {2, -600}, {1, 640}, {1, -640}, {0, -600}, {0, 600}};
  for (int face = 0; face < 6; ++face) {
    EXPECT_EQ(ringBox.faceVertexCount[face], 4);
    for (int i = 0; i < 4; ++i) {
      const int c = ringBox.faceVertices[face][i];
      // Picking the coordinate by axis number lets one loop check all six planes.
      const float coords[3] = {ringBox.modelX[c], ringBox.modelY[c], ringBox.modelZ[c]};
      EXPECT_EQ(coords[planes[face].axis], planes[face].value) << "face " << face << " corner " << c;
      // The other two coordinates are at the box's extent.
      for (int axis = 0; axis < 3; ++axis) {
        if (axis == planes[face].axis) continue;
        EXPECT_EQ(std::abs(coords[axis]), axis == 1 ? 640.0f : 600.0f);
      }
    }
  }
  // Face 0's corners in their listed order.
  const int face0[4] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ringBox.faceVertices[0][i], face0[i]);
}

TEST_F(ModelTest, PlaceBallCopiesTheSlotAndLeavesTheProjection) {
  const Shape before = shapes[1];
  PlaceBall(puzzleGame, 1, 13);
  EXPECT_EQ(shapes[1].modelX[0], SlotCoords[13][0]);
  EXPECT_EQ(shapes[1].modelY[0], SlotCoords[13][1]);
  EXPECT_EQ(shapes[1].modelZ[0], SlotCoords[13][2]);
  EXPECT_EQ(shapes[1].screenX[0], before.screenX[0]);
  EXPECT_EQ(shapes[1].screenY[0], before.screenY[0]);
  EXPECT_EQ(shapes[1].depth[0], before.depth[0]);
  PlaceBall(puzzleGame, 1, 1);
  // Comparing the whole shape also shows that neither placement changed any other field.
  EXPECT_EQ(std::memcmp(&shapes[1], &before, sizeof before), 0) << "back in its slot, bit for bit";
}

}  // namespace
