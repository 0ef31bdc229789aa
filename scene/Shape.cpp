// Shape.cpp: the scene model: slot centres of columns B to E, the shape and
// box records, the discs and the model build, and ball placement.
#include "scene/Shape.h"

#include "platform/System.h"

// Fills the global scene records with model coordinates: one-vertex balls, 15-sided discs and the
// ring box. ComputeSlotCoords must run first, because BuildModel and PlaceBall copy ball centres
// out of SlotCoords. BuildModel then writes vertices and faces through the small setters, with the
// two face cursors as shared state. Screen positions and depths are not touched here, so a model
// change shows only after RebuildView has projected it.
int faceCursor = 0;
// Unlike faceCursor, this one selects the row written, so it must be below 6 at each AddBoxFace
// call. BuildModel does not reset it but relies on the 0 set by the BoxShape constructor.
int boxFaceCursor = 0;

Shape::Shape() {
  vertexCount = ShapeVertexCapacity;
  faceCount = 1;
  faceCursor = 0;
}

BoxShape::BoxShape() {
  vertexCount = BoxCornerCount;
  boxFaceCursor = 0;
}

namespace {
// The scene's angles use this truncated pi throughout.
constexpr double Pi = 3.141592653589;
constexpr double Angle72 = 1.2566370614356;   // 0.4 pi
constexpr double Angle144 = 2.5132741228712;  // 0.8 pi
constexpr float OneOver180 = 0.0055555557f;
constexpr float DiscRadius = 800.0f;
constexpr float SlotRadius = 600.0f;

void SetColumn(int firstSlot, int slotCount, float x, float z) {
  for (int slot = firstSlot; slot < firstSlot + slotCount; ++slot) {
    SlotCoords[slot][0] = x;
    SlotCoords[slot][2] = z;
  }
}

void SetHeights(int firstSlot, int slotCount, const float* heights) {
  for (int i = 0; i < slotCount; ++i) SlotCoords[firstSlot + i][1] = heights[i];
}
}  // namespace

void ComputeSlotCoords() {
  const float s72 = static_cast<float>(crt::sin(Angle72));
  const float c72 = static_cast<float>(crt::cos(Angle72));
  const float s144 = static_cast<float>(crt::sin(Angle144));
  const float c144 = static_cast<float>(crt::cos(Angle144));
  // Columns D and E mirror C and B in x rather than evaluating 216 and 288.
  SetColumn(6, 4, s72 * SlotRadius, c72 * -SlotRadius);
  // Column C, at 144 degrees: x is about 352.7 and z about 485.4, positive because the cosine is
  // negative.
  SetColumn(10, 6, s144 * SlotRadius, c144 * -SlotRadius);
  SetColumn(16, 6, s144 * -SlotRadius, c144 * -SlotRadius);
  SetColumn(22, 4, s72 * -SlotRadius, c72 * -SlotRadius);
  static constexpr float LongHeights[6] = {800.0f, 480.0f, 160.0f, -160.0f, -480.0f, -800.0f};
  // Starting one entry in gives the four-slot columns 480, 160, -160 and -480, level with the
  // middle slots of the long ones.
  SetHeights(6, 4, LongHeights + 1);
  SetHeights(10, 6, LongHeights);
  SetHeights(16, 6, LongHeights);
  SetHeights(22, 4, LongHeights + 1);
}

void SetShapeVertex(int shape, int vertex, float x, float y, float z) {
  shapes[shape].modelX[vertex] = x;
  shapes[shape].modelY[vertex] = y;
  shapes[shape].modelZ[vertex] = z;
}

void SetBoxVertex(int corner, float x, float y, float z) {
  ringBox.modelX[corner] = x;
  ringBox.modelY[corner] = y;
  ringBox.modelZ[corner] = z;
}

void AddFace(Shape& shape, int colour, int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9,
             int v10, int v11, int v12, int v13, int v14) {
  // A shape stores one face; the cursor only counts the faces written.
  const int corners[ShapeVertexCapacity] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14};
  shape.faceVertexCount = ShapeVertexCapacity;
  shape.faceColour = colour;
  for (int i = 0; i < ShapeVertexCapacity; ++i) shape.faceVertices[i] = corners[i];
  ++faceCursor;
}

void AddBoxFace(BoxShape& box, int c0, int c1, int c2, int c3) {
  box.faceVertexCount[boxFaceCursor] = 4;
  box.faceVertices[boxFaceCursor][0] = c0;
  box.faceVertices[boxFaceCursor][1] = c1;
  box.faceVertices[boxFaceCursor][2] = c2;
  box.faceVertices[boxFaceCursor][3] = c3;
  ++boxFaceCursor;
}

void BuildDisc(PuzzleGame&, int shape, float y) {
  for (int k = 0; k < ShapeVertexCapacity; ++k) {
    // Degrees become a fraction of 180 first: k = 5 gives 120, then about 0.6667, then 2.094
    // radians. The last corner, k = 14, lies at 336 degrees; corner 0 is not repeated to close the
    // polygon.
    const float r = static_cast<float>(24 * k) * OneOver180;
    const double t = static_cast<double>(r) * Pi;
    const float x = static_cast<float>(crt::sin(t)) * DiscRadius;
    const float z = static_cast<float>(crt::cos(t)) * -DiscRadius;
    SetShapeVertex(shape, k, x, y, z);
  }
  AddFace(shapes[shape], 6, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
}

void BuildModel(PuzzleGame& game) {
  columnsRaised = 1;
  for (int ball = 0; ball < BallCount; ++ball) {
    faceCursor = 0;
    const float* centre = SlotCoords[ballSlot[ball]];
    SetShapeVertex(ball, 0, centre[0], centre[1], centre[2]);
    Shape& shape = shapes[ball];
    // Replaces the constructor's 15, so projection and AverageDepth read only the centre.
    shape.vertexCount = 1;
    shape.faceColour = BallColour[ball];
    shape.faceVertices[0] = 0;   // the centre vertex
    shape.faceVertices[1] = 10;  // size factor of the drawn radius
  }
  faceCursor = 0;
  // The discs lie halfway between slot levels: 640 between 800 and 480, 0 between 160 and -160.
  BuildDisc(game, TopDisc, 640.0f);
  faceCursor = 0;
  BuildDisc(game, MiddleDisc, 0.0f);
  faceCursor = 0;
  BuildDisc(game, BottomDisc, -640.0f);

  static constexpr float Corners[BoxCornerCount][3] = {
      {600.0f, 640.0f, 600.0f},  {-600.0f, 640.0f, 600.0f},  {-600.0f, -640.0f, 600.0f},  {600.0f, -640.0f, 600.0f},
      {600.0f, 640.0f, -600.0f}, {-600.0f, 640.0f, -600.0f}, {-600.0f, -640.0f, -600.0f}, {600.0f, -640.0f, -600.0f}};
  for (int c = 0; c < BoxCornerCount; ++c) SetBoxVertex(c, Corners[c][0], Corners[c][1], Corners[c][2]);
  // All six faces run the same way round: by the right-hand rule each normal points into the box.
  // Keep this when changing a corner order.
  AddBoxFace(ringBox, 3, 2, 1, 0);  // z = 600
  AddBoxFace(ringBox, 4, 5, 6, 7);  // z = -600
  AddBoxFace(ringBox, 0, 1, 5, 4);  // y = 640
  AddBoxFace(ringBox, 2, 3, 7, 6);  // y = -640
  AddBoxFace(ringBox, 2, 6, 5, 1);  // x = -600
  AddBoxFace(ringBox, 0, 4, 7, 3);  // x = 600
}

void PlaceBall(PuzzleGame&, int ball, int slot) {
  // A ball's only vertex is index 0; its screen position and depth stay at the old place until the
  // next projection.
  shapes[ball].modelX[0] = SlotCoords[slot][0];
  shapes[ball].modelY[0] = SlotCoords[slot][1];
  shapes[ball].modelZ[0] = SlotCoords[slot][2];
}
