// DragGestures.cpp: ball drags into moves, view drags into view angles.
#include "input/DragGestures.h"

#include "input/HitTest.h"
#include "platform/Window.h"
#include "puzzle/Moves.h"
#include "scene/View.h"
#include "shell/ShellState.h"

namespace {

// Pitches between these (both excluded) show the drum upside down, so the
// stylus directions reverse.
bool UpsideDown(float pitch) { return 90.0f < pitch && pitch < 270.0f; }

int Magnitude(int v) { return v < 0 ? -v : v; }

}  // namespace

float WrapDegrees(double sum) {
  int degrees = static_cast<int>(sum) % 360;
  // A captured pointer can travel far beyond the screen and make the sum
  // negative; the angle still lands on a whole degree in 0..359.
  if (degrees < 0) degrees += 360;
  return static_cast<float>(degrees);
}

void BallDragMove(PuzzleGame& game, int x, int y) {
  float dx = static_cast<float>(x - game.dragAnchorX);
  float dy = static_cast<float>(game.dragAnchorY - y);
  if (!(dx * dx + dy * dy >= game.dragThresholdSq)) return;

  game.lastPointerX = x;
  game.lastPointerY = y;
  if (UpsideDown(game.viewPitch)) {
    dx = -dx;
    dy = -dy;
  }

  int stepX = static_cast<int>(dx);
  int stepY = static_cast<int>(dy);
  if (Magnitude(stepY) > Magnitude(stepX)) {
    if (stepY > 0) {
      ShiftColumnsUp(game);
    } else {
      ShiftColumnsDown(game);
    }
  } else {
    // Four steps one way are one step the other way on five columns.
    int turns = stepX < 0 ? 1 : 4;
    if (game.selectedRing == 1) {
      for (int i = 0; i < turns; ++i) RotateUpperRing(game);
    } else if (game.selectedRing == 2) {
      for (int i = 0; i < turns; ++i) RotateLowerRing(game);
    }
  }

  dragMode = DragNone;
  solved = IsSolved();
  ShowWindow(shuffleButton, solved ? SW_SHOW : SW_HIDE);
  game.selectedRing = -1;
}

void ViewDragMove(PuzzleGame& game, int x, int y) {
  float dx = static_cast<float>(x - game.lastPointerX);
  float dy = static_cast<float>(game.lastPointerY - y);
  game.lastPointerX = x;
  game.lastPointerY = y;

  if (Magnitude(static_cast<int>(dx)) > Magnitude(static_cast<int>(dy))) {
    double yaw = game.viewYaw;
    double delta = dx;
    game.viewYaw = UpsideDown(game.viewPitch) ? WrapDegrees(yaw + delta + 360.0) : WrapDegrees(yaw + 360.0 - delta);
  } else {
    double pitch = game.viewPitch;
    double delta = dy;
    game.viewPitch = WrapDegrees(pitch + delta + 360.0);
  }

  RebuildView(game);
  PointerDown(game, x, y, true);
}
