// HitTest.h: what a stylus press touched (a ball, the drum's body or empty
// space) and the drag it starts. Called by the pointer-down message and,
// forced, by each view-drag step.
#pragma once

#include "platform/Base.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

// A press closer than this (squared pixels) to a ball's projected centre picks it.
constexpr int PickDistanceSq = 250;

// Records the pointer and starts a ball drag, a view drag or nothing. The
// forced form always (re)starts a view drag at (x, y).
void PointerDown(PuzzleGame& game, int x, int y, bool forceView);

// face when (x, y) lies inside the projected outline of that box face, else -1.
int HitBoxFace(const BoxShape& box, int x, int y, int face);

// Even-odd test of (x, y) against a polygon of count integer corners, with
// a horizontal ray toward larger x.
bool PointInPolygon(const POINT* points, int count, int x, int y);
