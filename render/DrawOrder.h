// DrawOrder.h: the painter's order of a frame. Shapes are sorted far to near
// by average depth, then regrouped into the drum's seven height layers in an
// order chosen by the view pitch. Hit testing reads the result from the front.
#pragma once

#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

constexpr int LayerCount = 7;

// The painting order of the most recent frame, first painted first; all zeros
// until the first frame.
extern int drawOrder[ShapeCount];

// The height layer (0 bottom end balls .. 6 top end balls) of shape 0..25
// with the balls where ballSlot has them.
int ShapeLayer(int shape);

// The seven layers, first painted first, for a view pitch in degrees; null
// when the pitch lies outside 0 <= p < 360.
const int* LayerOrderForPitch(float pitch);

// Sorts and regroups the 26 shapes into drawOrder. Entries that no layer
// claims stay -1.
void BuildDrawOrder(PuzzleGame& game);
