// HitTest.cpp: ball pick over the painted order, box-face test, polygon test.
#include "input/HitTest.h"

#include "render/DrawOrder.h"

namespace {

// The ball drawn in front at (x, y), or -1.
int PickBall(int x, int y) {
  for (int k = ShapeCount - 1; k >= 0; --k) {
    int s = drawOrder[k];
    // Discs are never picked; a negative entry is a slot no layer filled.
    if (s >= BallCount || s < 0) continue;
    const Shape& ball = shapes[s];
    int centre = ball.faceVertices[0];
    int dx = x - ball.screenX[centre];
    int dy = y - ball.screenY[centre];
    if (dx * dx + dy * dy < PickDistanceSq) return s;
  }
  return -1;
}

}  // namespace

void PointerDown(PuzzleGame& game, int x, int y, bool forceView) {
  game.lastPointerX = x;
  game.lastPointerY = y;
  if (forceView) {
    dragMode = DragView;
    game.dragAnchorX = x;
    game.dragAnchorY = y;
    return;
  }

  int ball = PickBall(x, y);
  if (ball >= 0) {
    dragMode = DragBall;
    game.dragAnchorX = x;
    game.dragAnchorY = y;
    game.selectedRing = SlotRing[ballSlot[ball]];
    return;
  }

  for (int face = 0; face < BoxFaceCount; ++face) {
    if (HitBoxFace(ringBox, x, y, face) >= 0) return;  // on the drum's body: nothing starts
  }
  dragMode = DragView;
  game.dragAnchorX = x;
  game.dragAnchorY = y;
}

int HitBoxFace(const BoxShape& box, int x, int y, int face) {
  POINT corners[4];
  int count = box.faceVertexCount[face];
  for (int i = 0; i < count; ++i) {
    int v = box.faceVertices[face][i];
    corners[i] = POINT{box.screenX[v], box.screenY[v]};
  }
  return PointInPolygon(corners, count, x, y) ? face : -1;
}

bool PointInPolygon(const POINT* points, int count, int x, int y) {
  if (count <= 0) return false;

  int yMax = -400;
  int yMin = 400;
  for (int i = 0; i < count; ++i) {
    if (points[i].y > yMax) yMax = points[i].y;
    if (points[i].y < yMin) yMin = points[i].y;
  }
  if (!(yMin < y && y < yMax)) return false;

  bool inside = false;
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i == 0 ? count - 1 : i - 1];
    const POINT& b = points[i];
    if ((a.y > y && b.y > y) || (a.y < y && b.y < y)) continue;  // edge wholly above or below
    if (a.x < x && b.x < x) continue;                            // edge wholly left of the point
    if (b.y == y && b.x > x) {
      inside = !inside;
      continue;
    }
    if (a.y == y && a.x > x) continue;  // that vertex counts once, as the end of its other edge
    if (a.y == b.y) continue;           // horizontal edge
    // A vertical edge makes the inner quotient infinite and the crossing b.x.
    double slope =
        (static_cast<double>(b.y) - static_cast<double>(a.y)) / (static_cast<double>(b.x) - static_cast<double>(a.x));
    double xc = static_cast<double>(b.x) + (static_cast<double>(y) - static_cast<double>(b.y)) / slope;
    if (xc >= x) inside = !inside;
  }
  return inside;
}
