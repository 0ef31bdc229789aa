// Shape.h: the scene model: slot centres, the 26 shapes (23 balls, three
// divider discs), the box around the rings, and the model build. The
// records are plain data with constructors; their operations are free
// functions that take the record (or the game object) first.
#pragma once

#include "puzzle/PuzzleGame.h"

constexpr int ShapeVertexCapacity = 15;
constexpr int ShapeCount = 26;
constexpr int TopDisc = 23, MiddleDisc = 24, BottomDisc = 25;
constexpr int BoxCornerCount = 8;
constexpr int BoxFaceCount = 6;

// A ball (one vertex: its centre; faceVertices[0] = centre vertex,
// faceVertices[1] = size factor 10) or a disc (15 vertices, one polygon).
struct Shape {
  int vertexCount;
  float modelX[ShapeVertexCapacity];
  float modelY[ShapeVertexCapacity];
  float modelZ[ShapeVertexCapacity];
  int screenX[ShapeVertexCapacity];
  int screenY[ShapeVertexCapacity];
  int depth[ShapeVertexCapacity];  // larger is nearer the viewer
  int faceColour;                  // Palette index
  int faceVertices[ShapeVertexCapacity];
  int faceCount;
  int faceVertexCount;  // polygon corners of a disc; 0 and unused for a ball

  // vertexCount 15, faceCount 1; resets faceCursor.
  Shape();
};

// The box around the ring section, for hit testing only.
struct BoxShape {
  int vertexCount;
  float modelX[BoxCornerCount];
  float modelY[BoxCornerCount];
  float modelZ[BoxCornerCount];
  int screenX[BoxCornerCount];
  int screenY[BoxCornerCount];
  int depth[BoxCornerCount];
  int faceVertices[BoxFaceCount][4];
  int faceVertexCount[BoxFaceCount];

  // vertexCount 8; resets boxFaceCursor.
  BoxShape();
};

extern Shape shapes[ShapeCount];
extern BoxShape ringBox;
// Face index that AddFace and the ball set-up write next; 1 after BuildModel.
extern int faceCursor;
// Face of ringBox that AddBoxFace writes next; 6 after BuildModel.
extern int boxFaceCursor;

// Slot centres (x, y, z); rows 6-25 are filled by ComputeSlotCoords.
extern float SlotCoords[SlotCount][3];

// Fills the rows of columns B to E from the sines and cosines of 72 and 144
// degrees. Runs once at start-up, before the game object is built.
void ComputeSlotCoords();

void SetShapeVertex(int shape, int vertex, float x, float y, float z);
void SetBoxVertex(int corner, float x, float y, float z);

// Writes the shape's face at faceCursor (a shape has one face): 15 corners,
// the colour and the corner indices in order; then advances faceCursor.
void AddFace(Shape& shape, int colour, int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9,
             int v10, int v11, int v12, int v13, int v14);
// Writes face boxFaceCursor of the box with four corners in order; then
// advances boxFaceCursor.
void AddBoxFace(BoxShape& box, int c0, int c1, int c2, int c3);

// Fills disc `shape` at height y: 15 corners every 24 degrees, radius 800.
void BuildDisc(PuzzleGame& game, int shape, float y);
// Sets columnsRaised, places the balls with their colours, builds the
// discs and the ring box.
void BuildModel(PuzzleGame& game);
// Copies the slot's centre into the ball's model vertex. No projection.
void PlaceBall(PuzzleGame& game, int ball, int slot);
