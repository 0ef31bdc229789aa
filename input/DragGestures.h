// DragGestures.h: the two drag steps run by the pointer-move message. A ball
// drag makes at most one puzzle move a press; a view drag turns the view one
// degree a pixel until the stylus is lifted.
#pragma once

#include "puzzle/PuzzleGame.h"

// Once the stylus is far enough from the anchor: one ring turn or column
// slide, then the drag ends and the solved state and Shuffle button follow.
void BallDragMove(PuzzleGame& game, int x, int y);

// Turns yaw or pitch by the travel since the last pointer position, rebuilds
// the view and re-anchors the view drag at (x, y).
void ViewDragMove(PuzzleGame& game, int x, int y);

// (angle + delta) as a whole degree in 0..359: the sum is truncated toward
// zero and reduced modulo 360.
float WrapDegrees(double sum);
