// View.cpp: the view matrix arithmetic, the perspective projection of shapes
// and box, average depth, and the view rebuild after every change.
#include "scene/View.h"

#include "platform/System.h"
#include "platform/Window.h"
#include "shell/ShellState.h"

int viewHeight = 268;

namespace {
// Degrees to radians with the scene's truncated pi (3.141592653589 / 180).
constexpr double RadiansPerDegree = 0.01745329251993889;
constexpr float OneOver300 = 0.0033333334f;
constexpr int CentreX = 120;
constexpr float DepthOffset = 32.0f;

// Rows a and b turned by the angle; products and sums in double.
void MixRows(float* m, int a, int b, double degrees) {
  const double t = degrees * RadiansPerDegree;
  const double cosT = crt::cos(t);
  const double sinT = crt::sin(t);
  for (int k = 0; k < 4; ++k) {
    const double ak = m[4 * a + k];
    const double bk = m[4 * b + k];
    m[4 * a + k] = static_cast<float>(ak * cosT + bk * sinT);
    m[4 * b + k] = static_cast<float>(bk * cosT - ak * sinT);
  }
}

// Single precision in this order: ((p0 x + p1 y) + p2 z) + p3.
int Affine(float p0, float p1, float p2, float p3, float x, float y, float z) {
  float sum = p0 * x;
  sum = sum + p1 * y;
  sum = sum + p2 * z;
  sum = sum + p3;
  return static_cast<int>(sum);
}

// Projects one vertex about (120, viewHeight / 2) by (depth + 300) / 300.
void ProjectVertex(const Matrix34& matrix, float x, float y, float z, int* screenX, int* screenY, int* depth) {
  const int tx = matrix.TransformX(x, y, z);
  const int ty = matrix.TransformY(x, y, z);
  const int tz = matrix.TransformZ(x, y, z);
  *depth = tz;
  const float f = (static_cast<float>(tz) + 300.0f) * OneOver300;
  const int h = viewHeight / 2;
  *screenX = static_cast<int>(static_cast<float>(tx - CentreX) * f + static_cast<float>(CentreX));
  *screenY = static_cast<int>(static_cast<float>(ty - h) * f + static_cast<float>(h));
}
}  // namespace

void Matrix34::SetIdentity() {
  for (float& entry : m) entry = 0.0f;
  m[0] = 1.0f;
  m[5] = 1.0f;
  m[10] = 1.0f;
}

void Matrix34::RotatePitch(double degrees) { MixRows(m, 1, 2, degrees); }

void Matrix34::RotateYaw(double degrees) { MixRows(m, 0, 2, degrees); }

void Matrix34::ScaleRows(float a, float b, float c) {
  for (int k = 0; k < 4; ++k) {
    m[k] = m[k] * a;
    m[4 + k] = m[4 + k] * b;
    m[8 + k] = m[8 + k] * c;
  }
}

int Matrix34::TransformX(float x, float y, float z) const { return Affine(m[0], m[4], m[8], m[3], x, y, z); }
int Matrix34::TransformY(float x, float y, float z) const { return Affine(m[1], m[5], m[9], m[7], x, y, z); }
int Matrix34::TransformZ(float x, float y, float z) const { return Affine(m[2], m[6], m[10], m[11], x, y, z); }

void ProjectShape(Shape& shape, const Matrix34& matrix) {
  for (int i = 0; i < shape.vertexCount; ++i)
    ProjectVertex(matrix, shape.modelX[i], shape.modelY[i], shape.modelZ[i], &shape.screenX[i], &shape.screenY[i],
                  &shape.depth[i]);
}

void ProjectBox(BoxShape& box, const Matrix34& matrix) {
  for (int i = 0; i < box.vertexCount; ++i)
    ProjectVertex(matrix, box.modelX[i], box.modelY[i], box.modelZ[i], &box.screenX[i], &box.screenY[i], &box.depth[i]);
}

float AverageDepth(const Shape& shape) {
  float sum = 0.0f;
  for (int i = 0; i < shape.vertexCount; ++i) sum = static_cast<float>(shape.depth[i]) + sum;
  return sum / static_cast<float>(shape.vertexCount);
}

void RebuildView(PuzzleGame& game) {
  // Always from the identity, so no rounding carries over between calls.
  viewMatrix.SetIdentity();
  viewMatrix.RotatePitch(static_cast<double>(game.viewPitch));
  viewMatrix.RotateYaw(static_cast<double>(game.viewYaw));
  viewMatrix.ScaleRows(modelScale, -modelScale, modelScale);
  // Translations last: the rotations and scaling above would mix them.
  viewMatrix.m[3] = viewMatrix.m[3] + static_cast<float>(CentreX);
  viewMatrix.m[7] = static_cast<float>(viewHeight / 2) + viewMatrix.m[7];
  viewMatrix.m[11] = viewMatrix.m[11] + DepthOffset;
  for (Shape& shape : shapes) ProjectShape(shape, viewMatrix);
  ProjectBox(ringBox, viewMatrix);
  if (mainWindow != nullptr) InvalidateRect(mainWindow, nullptr, FALSE);
}
