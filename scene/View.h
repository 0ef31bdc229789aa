// View.h: the view transform and perspective projection that turn the scene
// model into screen pixels and depths. The matrix's own arithmetic is made
// of members; projection and depth take the shape first as free functions.
#pragma once

#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

// Three rows of four: row r holds input coordinate r's share of X, Y, Z and
// the translation of output r in its last entry.
struct Matrix34 {
  float m[12];

  Matrix34() { SetIdentity(); }

  void SetIdentity();
  // Rotations by degrees, in double precision, stored as floats.
  void RotatePitch(double degrees);  // mixes rows 1 and 2
  void RotateYaw(double degrees);    // mixes rows 0 and 2
  void ScaleRows(float a, float b, float c);
  // One output coordinate, single precision, truncated toward zero.
  int TransformX(float x, float y, float z) const;
  int TransformY(float x, float y, float z) const;
  int TransformZ(float x, float y, float z) const;
};

extern Matrix34 viewMatrix;
constexpr float modelScale = 0.09f;
// Client height the projection centres on: 268 at start, 320 in full-screen
// mode, 270 after leaving it.
extern int viewHeight;

// Fills screenX, screenY and depth of the first vertexCount vertices.
void ProjectShape(Shape& shape, const Matrix34& matrix);
// The same for the box's eight corners.
void ProjectBox(BoxShape& box, const Matrix34& matrix);
// Mean depth of the shape's vertices, summed in single precision.
float AverageDepth(const Shape& shape);

// Rebuilds viewMatrix from the view angles, projects all shapes and the
// box, and asks for the main window to be repainted (once it exists).
void RebuildView(PuzzleGame& game);
