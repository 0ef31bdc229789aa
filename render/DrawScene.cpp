// DrawScene.cpp: balls as circles and discs as blended polygons, in drawOrder.
#include "render/DrawScene.h"

#include "render/DrawOrder.h"
#include "render/DrawingObjects.h"

// Paints one frame back to front: the order is rebuilt first, then each entry is drawn as a
// blended disc or a filled ball. Entries of -1 are skipped, so a pitch that no layer order covers
// draws no shapes.
void DrawScene(PuzzleGame& game, HDC hdc) {
  BuildDrawOrder(game);
  for (int pos = 0; pos < ShapeCount; ++pos) {
    int s = drawOrder[pos];
    if (s >= BallCount) {
      DrawDisc(shapes[s], hdc);
    } else if (s >= 0) {
      DrawBall(shapes[s], hdc);
    }
  }
}

// Depth 100 with factor 10 gives 1000 / 200 + 15 = 20.
int BallRadius(int depth, int sizeFactor) { return (depth * sizeFactor) / 200 + 15; }

void DrawBall(const Shape& ball, HDC hdc) {
  SelectObject(hdc, Palette[ball.faceColour]);
  int centre = ball.faceVertices[0];
  int x = ball.screenX[centre];
  int y = ball.screenY[centre];
  // For a ball, faceVertices[1] holds the size factor, not a vertex index.
  int r = BallRadius(ball.depth[centre], ball.faceVertices[1]);
  Ellipse(hdc, x - r, y - r, x + r, y + r);
}

void DrawDisc(const Shape& disc, HDC hdc) {
  for (int face = 0; face < disc.faceCount; ++face) {
    POINT points[ShapeVertexCapacity];
    int count = disc.faceVertexCount;
    for (int i = 0; i < count; ++i) {
      int v = disc.faceVertices[i];
      points[i] = POINT{disc.screenX[v], disc.screenY[v]};
    }
    SelectObject(hdc, Palette[disc.faceColour]);
    // OR keeps what lies behind visible, but a black edge adds no bits, so the outline needs a
    // second pass in copy mode.
    SetROP2(hdc, R2_MERGEPEN);
    Polygon(hdc, points, count);
    SetROP2(hdc, R2_COPYPEN);
    SelectObject(hdc, outlinePen);
    SelectObject(hdc, nullBrush);
    Polygon(hdc, points, count);
  }
}
