// ViewTest.cpp: the view matrix and projection for the starting view and
// its variants, pinned to exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/puzzle/StartState.h"

namespace {

class ViewTest : public StartStateTest {};

struct Projected {
  int x, y, depth;
  bool operator==(const Projected&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Projected& p) {
  return out << "(" << p.x << ", " << p.y << ", " << p.depth << ")";
}

// A point projected with the current view matrix, through a one-vertex shape.
Projected Project(float x, float y, float z) {
  const int savedCursor = faceCursor;
  Shape point;
  faceCursor = savedCursor;
  point.vertexCount = 1;
  point.modelX[0] = x;
  point.modelY[0] = y;
  point.modelZ[0] = z;
  ProjectShape(point, viewMatrix);
  return {point.screenX[0], point.screenY[0], point.depth[0]};
}

Projected ProjectSlot(int slot) { return Project(SlotCoords[slot][0], SlotCoords[slot][1], SlotCoords[slot][2]); }

TEST_F(ViewTest, StartingViewMatrix) {
  RebuildView(puzzleGame);
  const float* m = viewMatrix.m;
  EXPECT_EQ(m[0], -0.0900000036f);
  EXPECT_EQ(m[3], 120.0f);
  EXPECT_EQ(m[4], 0.0f);
  EXPECT_TRUE(std::signbit(m[4])) << "m4 is -0";
  EXPECT_EQ(m[5], -0.0869333297f);
  EXPECT_EQ(m[6], 0.023293715f);
  EXPECT_EQ(m[7], 134.0f);
  EXPECT_EQ(m[9], -0.023293715f);
  EXPECT_EQ(m[10], -0.0869333297f);
  EXPECT_EQ(m[11], 32.0f);
  // The sine of 180 degrees with the truncated pi leaves these behind.
  EXPECT_NEAR(m[1], 1.84781e-14f, 1e-19f);
  EXPECT_NEAR(m[2], 6.89612e-14f, 1e-19f);
  EXPECT_NEAR(m[8], -7.13939e-14f, 1e-19f);
}

TEST_F(ViewTest, StartingViewProjection) {
  struct Case {
    const char* name;
    float x, y, z;
    Projected expected;
  };
  const Case cases[] = {
      {"slot 0", 0, 800, -600, {120, 58, 102}},
      {"slot 5", 0, -800, -600, {120, 234, 65}},
      {"slot 6", SlotCoords[6][0], 480, SlotCoords[6][2], {57, 88, 59}},
      {"slot 11 (depth 0)", SlotCoords[11][0], 480, SlotCoords[11][2], {88, 80, 0}},
      {"slot 13", SlotCoords[13][0], -160, SlotCoords[13][2], {89, 135, -13}},
      {"slot 22", SlotCoords[22][0], 480, SlotCoords[22][2], {181, 88, 59}},
      {"box corner 0", 600, 640, 600, {66, 65, -5}},
      {"box corner 4", 600, 640, -600, {48, 78, 99}},
  };
  for (const Case& c : cases) EXPECT_EQ(Project(c.x, c.y, c.z), c.expected) << c.name;

  // The records the constructor projected.
  EXPECT_EQ((Projected{shapes[0].screenX[0], shapes[0].screenY[0], shapes[0].depth[0]}), (Projected{120, 58, 102}));
  EXPECT_EQ((Projected{shapes[TopDisc].screenX[0], shapes[TopDisc].screenY[0], shapes[TopDisc].depth[0]}),
            (Projected{120, 81, 116}));
  EXPECT_EQ((Projected{shapes[MiddleDisc].screenX[7], shapes[MiddleDisc].screenY[7], shapes[MiddleDisc].depth[7]}),
            (Projected{106, 117, -36}));
  EXPECT_EQ((Projected{ringBox.screenX[4], ringBox.screenY[4], ringBox.depth[4]}), (Projected{48, 78, 99}));
}

TEST_F(ViewTest, DepthZeroKeepsTheTransformedPosition) {
  const float* s = SlotCoords[11];
  const Projected p = ProjectSlot(11);
  EXPECT_EQ(p.depth, 0);
  EXPECT_EQ(p.x, viewMatrix.TransformX(s[0], s[1], s[2]));
  EXPECT_EQ(p.y, viewMatrix.TransformY(s[0], s[1], s[2]));
}

TEST_F(ViewTest, ColumnAFacesTheViewerOnTheCentreLine) {
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(ProjectSlot(slot).x, 120) << slot;
}

TEST_F(ViewTest, AverageDepths) {
  EXPECT_EQ(AverageDepth(shapes[TopDisc]), 46.666668f);
  EXPECT_EQ(AverageDepth(shapes[MiddleDisc]), 31.799999f);
  EXPECT_EQ(AverageDepth(shapes[BottomDisc]), 16.933332f);
  EXPECT_EQ(AverageDepth(shapes[0]), 102.0f);
}

TEST_F(ViewTest, ViewHeightMovesTheProjectionCentre) {
  struct Case {
    int height;
    float translation;
    Projected slot0;
  };
  const Case cases[] = {{320, 160.0f, {120, 84, 102}}, {267, 133.0f, {120, 57, 102}}, {268, 134.0f, {120, 58, 102}}};
  for (const Case& c : cases) {
    viewHeight = c.height;
    RebuildView(puzzleGame);
    EXPECT_EQ(viewMatrix.m[7], c.translation) << c.height;
    EXPECT_EQ(ProjectSlot(0), c.slot0) << c.height;
    EXPECT_EQ((Projected{shapes[0].screenX[0], shapes[0].screenY[0], shapes[0].depth[0]}), c.slot0) << c.height;
  }
}

TEST_F(ViewTest, PitchAndYawZeroLookAtTheBackOfColumnA) {
  puzzleGame.viewPitch = 0.0f;
  puzzleGame.viewYaw = 0.0f;
  RebuildView(puzzleGame);
  const float expected[12] = {0.09f, 0, 0, 120, 0, -0.09f, 0, 134, 0, 0, 0.09f, 32};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(viewMatrix.m[i], expected[i]) << "m" << i;
  EXPECT_EQ(ProjectSlot(0), (Projected{120, 67, -22}));
  EXPECT_EQ(ProjectSlot(5), (Projected{120, 200, -22}));
  // The perspective factor is a single-precision product with 1/300: here
  // 350 * 0.0033333334 is a little over 7/6, so y lands at 49.99999 and
  // truncates to 49; an exact factor gives 50.
  puzzleGame.viewYaw = 110.0f;
  RebuildView(puzzleGame);
  EXPECT_EQ(ProjectSlot(0), (Projected{178, 49, 50}));
}

TEST_F(ViewTest, RebuildingStartsFromScratchEveryTime) {
  Shape before[ShapeCount];
  std::memcpy(before, shapes, sizeof shapes);
  const BoxShape boxBefore = ringBox;
  const Matrix34 matrixBefore = viewMatrix;

  RebuildView(puzzleGame);
  puzzleGame.viewPitch = 17.0f;
  puzzleGame.viewYaw = 301.0f;
  RebuildView(puzzleGame);
  puzzleGame.viewPitch = 345.0f;
  puzzleGame.viewYaw = 180.0f;
  RebuildView(puzzleGame);
  RebuildView(puzzleGame);

  EXPECT_EQ(std::memcmp(before, shapes, sizeof shapes), 0);
  EXPECT_EQ(std::memcmp(&boxBefore, &ringBox, sizeof ringBox), 0);
  EXPECT_EQ(std::memcmp(&matrixBefore, &viewMatrix, sizeof viewMatrix), 0);
}

// Rotations mix whole rows, translation entries included.
TEST(Matrix34, RotationsMixTheTranslationEntries) {
  Matrix34 m;
  m.m[7] = 10.0f;  // translation of Y, row 1
  m.RotatePitch(90.0);
  EXPECT_EQ(m.m[11], -10.0f);
  EXPECT_NEAR(m.m[7], 0.0f, 1e-6f);
  m.m[3] = 5.0f;  // translation of X, row 0
  m.RotateYaw(90.0);
  EXPECT_EQ(m.m[11], -5.0f) << "row 2 = row 2 cos - row 0 sin";
  EXPECT_EQ(m.m[3], -10.0f) << "row 0 = row 0 cos + row 2 sin";
}

// Each mixed entry is one double-precision expression from the single-
// precision entries; mixing in single precision gives 0.866025329 here.
TEST(Matrix34, RotationsMixInDoublePrecision) {
  Matrix34 m;
  m.RotatePitch(10.0);
  m.RotatePitch(20.0);
  EXPECT_EQ(m.m[5], 0.866025388f);
  EXPECT_EQ(m.m[10], 0.866025388f);
  EXPECT_EQ(m.m[6], 0.5f);
  EXPECT_EQ(m.m[9], -0.5f);
}

// Each output sums its four terms in single precision, products first and
// the translation last, so a large term swallows small ones it meets early.
TEST(Matrix34, TransformAddsItsTermsInOrder) {
  const float big = 16777216.0f;  // 2^24: adding 1 to it rounds back down
  struct Case {
    const char* name;
    float x, y, z, translation;
    int expected;
  };
  const Case cases[] = {
      {"x term first", big, 1.0f, 1.0f, 0.0f, 16777216},  // (big + 1) + 1: both ones lost
      {"translation last", 1.0f, 1.0f, -big, big, 2},     // ((1 + 1) - big) + big
  };
  for (int output = 0; output < 3; ++output)
    for (const Case& c : cases) {
      Matrix34 m;
      for (float& entry : m.m) entry = 0.0f;
      m.m[output] = m.m[4 + output] = m.m[8 + output] = 1.0f;
      m.m[4 * output + 3] = c.translation;
      const int results[3] = {m.TransformX(c.x, c.y, c.z), m.TransformY(c.x, c.y, c.z), m.TransformZ(c.x, c.y, c.z)};
      EXPECT_EQ(results[output], c.expected) << c.name << ", output " << output;
    }
}

TEST(Matrix34, ScaleRowsAndTransform) {
  Matrix34 m;
  m.ScaleRows(2.0f, -3.0f, 0.5f);
  m.m[3] = 1.0f;
  m.m[7] = 0.0f;
  m.m[11] = -1.0f;
  EXPECT_EQ(m.TransformX(1.75f, 9.0f, 9.0f), 4);   // 3.5 + 1 = 4.5, truncated
  EXPECT_EQ(m.TransformY(9.0f, 1.5f, 9.0f), -4);   // -4.5 toward zero
  EXPECT_EQ(m.TransformZ(9.0f, 9.0f, -3.0f), -2);  // -1.5 - 1 = -2.5
}

}  // namespace
