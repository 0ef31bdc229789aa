// DrawOrderTest.cpp: the painter's order: layer order by pitch, the empty end
// layer, and depth order with ties inside a layer.
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/Moves.h"
#include "render/DrawOrder.h"
#include "scene/Shape.h"
#include "scene/View.h"
#include "tests/render/GameSnapshot.h"

namespace {

// The layers drawOrder paints, one entry for each run of shapes of one layer.
std::vector<int> LayerRuns() {
  std::vector<int> runs;
  for (int s : drawOrder) {
    int layer = ShapeLayer(s);
    if (runs.empty() || runs.back() != layer) runs.push_back(layer);
  }
  return runs;
}

std::vector<int> Without(std::vector<int> layers, int missing) {
  std::erase(layers, missing);
  return layers;
}

bool IsPermutation() {
  bool seen[26] = {};
  for (int s : drawOrder) {
    if (s < 0 || s > 25 || seen[s]) return false;
    seen[s] = true;
  }
  return true;
}

void SetDepth(int shape, int depth) {
  for (int v = 0; v < shapes[shape].vertexCount; ++v) shapes[shape].depth[v] = depth;
}

using DrawOrderTest = GameStateTest;

}  // namespace

TEST_F(DrawOrderTest, PitchChoosesLayerOrderAndTheEmptyEndLayerIsLeftOut) {
  const std::vector<int> fromBelowSteep = {6, 5, 4, 3, 2, 1, 0};
  const std::vector<int> fromBelowFlat = {6, 5, 4, 3, 0, 1, 2};
  const std::vector<int> fromAboveFlat = {0, 1, 2, 3, 6, 5, 4};
  const std::vector<int> fromAboveSteep = {0, 1, 2, 3, 4, 5, 6};
  const struct {
    float pitch;
    std::vector<int> layers;
  } cases[] = {
      {0, fromBelowFlat},    {9, fromBelowFlat},   {10, fromBelowSteep}, {169, fromBelowSteep}, {170, fromBelowFlat},
      {180, fromBelowFlat},  {181, fromAboveFlat}, {189, fromAboveFlat}, {190, fromAboveSteep}, {345, fromAboveSteep},
      {350, fromAboveSteep}, {351, fromAboveFlat}, {359, fromAboveFlat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    snapshot.Restore();
    puzzleGame.viewPitch = c.pitch;
    RebuildView(puzzleGame);

    const int* order = LayerOrderForPitch(c.pitch);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(std::vector<int>(order, order + LayerCount), c.layers);

    // Raised columns: the bottom end slots are empty.
    BuildDrawOrder(puzzleGame);
    EXPECT_TRUE(IsPermutation());
    EXPECT_EQ(LayerRuns(), Without(c.layers, 0));

    // Lowered columns: the top end slots are empty.
    ShiftColumnsDown(puzzleGame);
    BuildDrawOrder(puzzleGame);
    EXPECT_TRUE(IsPermutation());
    EXPECT_EQ(LayerRuns(), Without(c.layers, 6));
  }
}

TEST_F(DrawOrderTest, PitchOutsideAWholeTurnPaintsNothing) {
  EXPECT_EQ(LayerOrderForPitch(-1.0f), nullptr);
  EXPECT_EQ(LayerOrderForPitch(360.0f), nullptr);
  puzzleGame.viewPitch = 360.0f;
  BuildDrawOrder(puzzleGame);
  for (int s : drawOrder) EXPECT_EQ(s, -1);
}

TEST_F(DrawOrderTest, FarFirstInsideEachLayerAndEqualDepthsKeepIndexOrder) {
  // Starting layout, columns raised, pitch 345: layers 1..6 in turn.
  puzzleGame.viewPitch = 345.0f;
  for (int s = 0; s < 26; ++s) SetDepth(s, 0);
  // Upper ring: nearer with every lower index, so the order reverses.
  for (int ball : {1, 2, 5, 6, 10, 11, 15, 16, 19, 20}) SetDepth(ball, -ball);
  // Lower ring: one far, one near, the rest tied.
  for (int ball : {3, 4, 7, 8, 12, 13, 17, 18, 21, 22}) SetDepth(ball, 5);
  SetDepth(12, -3);
  SetDepth(21, 10);
  // Top end: one far, two tied.
  SetDepth(14, -1);
  SetDepth(0, 2);
  SetDepth(9, 2);
  // Discs far and near, which their layers override.
  SetDepth(23, -50);
  SetDepth(25, 50);

  BuildDrawOrder(puzzleGame);
  const int expected[26] = {25,                                      // layer 1
                            12, 3,  4,  7,  8,  13, 17, 18, 22, 21,  // layer 2
                            24,                                      // layer 3
                            20, 19, 16, 15, 11, 10, 6,  5,  2,  1,   // layer 4
                            23,                                      // layer 5
                            14, 0,  9};                              // layer 6
  for (int i = 0; i < 26; ++i) EXPECT_EQ(drawOrder[i], expected[i]) << "position " << i;
}
