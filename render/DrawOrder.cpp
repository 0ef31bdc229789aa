// DrawOrder.cpp: depth sort and height-layer regrouping behind drawOrder.
#include "render/DrawOrder.h"

#include "scene/Shape.h"
#include "scene/View.h"

int drawOrder[ShapeCount];

namespace {

// Layer of the ball that a slot holds, by slot number.
//   0: bottom end slots 5, 15, 21          (y -800)
//   2: lower ring rows 3 and 4             (y -160, -480)
//   4: upper ring rows 1 and 2             (y 480, 160)
//   6: top end slots 0, 10, 16             (y 800)
constexpr int SlotLayer[SlotCount] = {
    6, 4, 4, 2, 2, 0,  // column A, slots 0..5
    4, 4, 2, 2,        // column B, slots 6..9
    6, 4, 4, 2, 2, 0,  // column C, slots 10..15
    6, 4, 4, 2, 2, 0,  // column D, slots 16..21
    4, 4, 2, 2,        // column E, slots 22..25
};

// Layers of the discs: shape 23 top (y 640), 24 middle (y 0), 25 bottom (y -640).
constexpr int DiscLayer[3] = {5, 3, 1};

// Pitch ranges in degrees and the layer order each paints. A view from below
// (0..180) paints the top end first, one from above the bottom end first;
// near edge-on views paint the far half inward, then the near half inward.
struct PitchRange {
  float low;
  bool lowIncluded;
  float high;
  bool highIncluded;
  int layers[LayerCount];
};

constexpr PitchRange PitchRanges[] = {
    {0.0f, true, 10.0f, false, {6, 5, 4, 3, 0, 1, 2}},   {10.0f, true, 170.0f, false, {6, 5, 4, 3, 2, 1, 0}},
    {170.0f, true, 180.0f, true, {6, 5, 4, 3, 0, 1, 2}}, {180.0f, false, 190.0f, false, {0, 1, 2, 3, 6, 5, 4}},
    {190.0f, true, 350.0f, true, {0, 1, 2, 3, 4, 5, 6}}, {350.0f, false, 360.0f, false, {0, 1, 2, 3, 6, 5, 4}},
};

bool InRange(const PitchRange& range, float p) {
  bool aboveLow = range.lowIncluded ? p >= range.low : p > range.low;
  bool belowHigh = range.highIncluded ? p <= range.high : p < range.high;
  return aboveLow && belowHigh;
}

}  // namespace

int ShapeLayer(int shape) {
  if (shape >= BallCount) return DiscLayer[shape - BallCount];
  return SlotLayer[ballSlot[shape]];
}

const int* LayerOrderForPitch(float pitch) {
  for (const PitchRange& range : PitchRanges) {
    if (InRange(range, pitch)) return range.layers;
  }
  return nullptr;
}

void BuildDrawOrder(PuzzleGame& game) {
  float key[ShapeCount];
  for (int i = 0; i < ShapeCount; ++i) {
    drawOrder[i] = i;
    key[i] = AverageDepth(shapes[i]);
  }
  // A fixed number of exchange passes; equal keys never swap, so shapes of
  // equal depth keep increasing index order.
  for (int pass = 0; pass < ShapeCount; ++pass) {
    for (int j = 0; j + 1 < ShapeCount; ++j) {
      if (key[j] > key[j + 1]) {
        float k = key[j];
        key[j] = key[j + 1];
        key[j + 1] = k;
        int s = drawOrder[j];
        drawOrder[j] = drawOrder[j + 1];
        drawOrder[j + 1] = s;
      }
    }
  }

  int grouped[ShapeCount];
  for (int& entry : grouped) entry = -1;
  const int* layers = LayerOrderForPitch(game.viewPitch);
  int count = 0;
  if (layers != nullptr) {
    for (int l = 0; l < LayerCount; ++l) {
      for (int pos = 0; pos < ShapeCount; ++pos) {
        if (ShapeLayer(drawOrder[pos]) == layers[l]) grouped[count++] = drawOrder[pos];
      }
    }
  }
  for (int i = 0; i < ShapeCount; ++i) drawOrder[i] = grouped[i];
}
