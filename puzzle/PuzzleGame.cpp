// PuzzleGame.cpp: the puzzle tables and flags, the game object's
// construction steps and the clock seed of the random source.
#include "puzzle/PuzzleGame.h"

#include "platform/System.h"
#include "render/DrawingObjects.h"
#include "scene/Shape.h"
#include "scene/View.h"

int ballSlot[BallCount] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};

const int BallColour[BallCount] = {5, 0, 0, 0, 0, 3, 3, 3, 3, 5, 4, 4, 4, 4, 5, 2, 2, 2, 2, 1, 1, 1, 1};

const int SlotRing[SlotCount] = {-1, 1, 1, 2, 2, -1, 1, 1, 2, 2, -1, 1, 1, 2, 2, -1, -1, 1, 1, 2, 2, -1, 1, 1, 2, 2};

unsigned char columnsRaised = 1;
unsigned char solved = 1;
int dragMode = DragNone;

PuzzleGame::PuzzleGame() {
  viewPitch = 345.0f;
  viewYaw = 180.0f;
  crt::srand(ClockSeed());
  CreateDrawingObjects();
  dragAnchorX = -1;
  dragAnchorY = -1;
  dragMode = DragNone;
  dragThresholdSq = 30.0f;
  BuildModel(*this);
  RebuildView(*this);
}

unsigned int ClockSeed() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The minute counts 6000, not 60000: seeds repeat within an hour.
  return static_cast<unsigned int>(now.wMinute) * 6000u + static_cast<unsigned int>(now.wSecond) * 1000u +
         static_cast<unsigned int>(now.wMilliseconds);
}
