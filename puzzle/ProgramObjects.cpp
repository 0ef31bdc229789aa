// ProgramObjects.cpp: the program's static objects that are built at start-up,
// defined in one file so that their construction order is fixed: the slot
// table is completed first, then the view matrix, the shapes and the ring
// box, and last the game object, whose constructor uses all of them.
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"
#include "scene/View.h"

// Column A (slots 0-5, at angle 0) is constant; ComputeSlotCoords fills B to E.
float SlotCoords[SlotCount][3] = {
    {0.0f, 800.0f, -600.0f},  {0.0f, 480.0f, -600.0f},  {0.0f, 160.0f, -600.0f},
    {0.0f, -160.0f, -600.0f}, {0.0f, -480.0f, -600.0f}, {0.0f, -800.0f, -600.0f},
};

namespace {
struct SlotCoordsCompletion {
  SlotCoordsCompletion() { ComputeSlotCoords(); }
};
SlotCoordsCompletion slotCoordsCompletion;
}  // namespace

Matrix34 viewMatrix;
Shape shapes[ShapeCount];
BoxShape ringBox;
PuzzleGame puzzleGame;
