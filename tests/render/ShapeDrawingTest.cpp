// ShapeDrawingTest.cpp: balls and discs drawn into a small memory bitmap:
// the ball radius, the disc's OR-merged fill and black outline, the state a
// disc leaves for the balls after it, and the scene painted in its order.
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "render/DrawOrder.h"
#include "render/DrawScene.h"
#include "render/DrawingObjects.h"
#include "scene/View.h"
#include "tests/render/GameSnapshot.h"

namespace {

constexpr COLORREF Green = 0x0040C040;
constexpr COLORREF Blue = 0x00F53232;  // ball colour 3
constexpr COLORREF Black = 0x00000000;

// A memory bitmap painted all green.
class Canvas {
 public:
  Canvas(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    old = SelectObject(dc, bitmap);
    HBRUSH green = CreateSolidBrush(Green);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, green);
    DeleteObject(green);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }

  HDC dc;

 private:
  HBITMAP bitmap;
  HGDIOBJ old;
};

// Shapes built in the test with their constructors, which reset the shared
// face cursor; the fixture puts it back.
using ShapeDrawingTest = GameStateTest;

void MakeBall(Shape& ball, int colour, int x, int y, int depth) {
  ball.vertexCount = 1;
  ball.faceColour = colour;
  ball.faceVertices[0] = 0;
  ball.faceVertices[1] = 10;
  ball.screenX[0] = x;
  ball.screenY[0] = y;
  ball.depth[0] = depth;
}

// A disc of 15 corners on a circle about (cx, cy), corner 0 straight right.
void MakeDisc(Shape& disc, int cx, int cy, int radius) {
  disc.faceColour = 6;
  disc.faceVertexCount = 15;
  for (int k = 0; k < 15; ++k) {
    double a = k * 24.0 * 3.141592653589 / 180.0;
    disc.screenX[k] = cx + static_cast<int>(std::lround(radius * std::cos(a)));
    disc.screenY[k] = cy + static_cast<int>(std::lround(radius * std::sin(a)));
    disc.faceVertices[k] = k;
  }
}

// The first and one past the last column of row y that differ from green.
std::pair<int, int> Extent(const Canvas& canvas, int y, int width) {
  int first = -1, last = -1;
  for (int x = 0; x < width; ++x) {
    if (canvas.At(x, y) != Green) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last + 1};
}

}  // namespace

TEST(BallRadius, DividesTheScaledDepthTowardZero) {
  const struct {
    int depth, radius;
  } cases[] = {{-41, 13}, {-39, 14}, {-19, 15}, {0, 15}, {19, 15}, {20, 16}, {102, 20}};
  for (const auto& c : cases) EXPECT_EQ(BallRadius(c.depth, 10), c.radius) << "depth " << c.depth;
}

TEST_F(ShapeDrawingTest, BallIsACircleOfItsRadiusOutlinedByTheContextsPen) {
  for (int depth : {-41, -39, 20}) {
    SCOPED_TRACE(depth);
    Canvas canvas(60, 60);
    Shape ball;
    MakeBall(ball, 3, 30, 30, depth);
    DrawBall(ball, canvas.dc);
    const int r = BallRadius(depth, 10);
    EXPECT_EQ(Extent(canvas, 30, 60), std::make_pair(30 - r, 30 + r));
    EXPECT_EQ(canvas.At(30 - r, 30), Black);
    EXPECT_EQ(canvas.At(30 + r - 1, 30), Black);
    EXPECT_EQ(canvas.At(30, 30 - r), Black);
    EXPECT_EQ(canvas.At(30, 30), Blue);
  }
}

TEST_F(ShapeDrawingTest, DiscOverABallMergesItsGreyAndIsOutlinedInBlack) {
  Canvas canvas(120, 80);
  Shape ball, disc, later;
  MakeBall(ball, 3, 40, 40, 0);  // radius 15
  MakeDisc(disc, 40, 40, 30);
  MakeBall(later, 3, 100, 40, 0);  // drawn after the disc, outside it
  DrawBall(ball, canvas.dc);
  DrawDisc(disc, canvas.dc);
  DrawBall(later, canvas.dc);

  EXPECT_EQ(canvas.At(40, 40), Blue | 0x006E6E6E);   // ball lightened by the grey
  EXPECT_EQ(canvas.At(62, 40), Green | 0x006E6E6E);  // background under the disc
  EXPECT_EQ(canvas.At(5, 5), Green);                 // outside the disc
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(canvas.At(disc.screenX[k], disc.screenY[k]), Black) << "corner " << k;
  }
  // The disc leaves copy mode and the black outline pen: the next ball is
  // plain blue with a black rim.
  EXPECT_EQ(canvas.At(100, 40), Blue);
  EXPECT_EQ(canvas.At(85, 40), Black);
  EXPECT_EQ(GetROP2(canvas.dc), R2_COPYPEN);
}

TEST_F(ShapeDrawingTest, SceneMergesTheTopDiscOverWhicheverEndItPaintsFirst) {
  // Ball 0 (near-black) holds a top end slot, ball 1 (red) the upper ring.
  constexpr COLORREF Grey = 0x006E6E6E, NearBlack = 0x00000005, Red = 0x001111F5;
  const struct {
    float pitch;
    COLORREF endBall, ringBall;
  } cases[] = {
      {345.0f, NearBlack, Red | Grey},  // from above: ring, disc, end balls
      {5.0f, NearBlack | Grey, Red},    // edge-on from below: end balls, disc, ring
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    snapshot.Restore();
    puzzleGame.viewPitch = c.pitch;
    RebuildView(puzzleGame);
    ASSERT_EQ(ShapeLayer(0), 6);
    ASSERT_EQ(ShapeLayer(1), 4);
    // Everything off the canvas but the top disc and the two balls inside it.
    for (Shape& shape : shapes) {
      for (int v = 0; v < ShapeVertexCapacity; ++v) shape.screenX[v] = shape.screenY[v] = -1000;
    }
    MakeDisc(shapes[TopDisc], 60, 40, 60);
    shapes[0].screenX[0] = 80;
    shapes[0].screenY[0] = 40;
    shapes[1].screenX[0] = 40;
    shapes[1].screenY[0] = 40;

    Canvas canvas(140, 100);
    DrawScene(puzzleGame, canvas.dc);
    EXPECT_EQ(canvas.At(80, 40), c.endBall);
    EXPECT_EQ(canvas.At(40, 40), c.ringBall);
    EXPECT_EQ(canvas.At(60, 90), Green | Grey);
    EXPECT_EQ(canvas.At(shapes[TopDisc].screenX[0], shapes[TopDisc].screenY[0]), Black);
  }
}
