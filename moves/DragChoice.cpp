// DragChoice.cpp: candidate presses are the projected ball centres (and
// points around them, for balls partly covered by others or by a button),
// front to back as painted. Each is tried with PointerDown on a copy of the
// drag state, so the pick is the program's own, then the state is put back.
#include "moves/DragChoice.h"

#include "input/HitTest.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "render/DrawOrder.h"
#include "scene/Shape.h"
#include "shell/ShellState.h"

namespace moves {

namespace {

// Far enough for the drag threshold (144 > 30 squared pixels) and short
// enough to stay on the screen from most balls.
constexpr int Travel = 12;

// Press points around a ball centre, nearest first; all inside the pick
// distance.
constexpr int Offsets[][2] = {{0, 0},   {4, 0},  {-4, 0},  {0, 4},  {0, -4}, {8, 0},   {-8, 0},
                              {0, 8},   {0, -8}, {6, 6},   {-6, 6}, {6, -6}, {-6, -6}, {12, 0},
                              {-12, 0}, {0, 12}, {0, -12}, {9, 9},  {-9, 9}, {9, -9},  {-9, -9}};

// The drag a press at client (x, y) would start, and for a ball drag its
// ring (1 upper, 2 lower, -1 an end ball). The program's drag state is left
// as it was.
int DragStartedAt(int x, int y, int* ring) {
  PuzzleGame saved = puzzleGame;
  int savedMode = dragMode;
  dragMode = DragNone;
  PointerDown(puzzleGame, x, y, false);
  int started = dragMode;
  *ring = dragMode == DragBall ? puzzleGame.selectedRing : 0;
  puzzleGame = saved;
  dragMode = savedMode;
  return started;
}

// The ring a press at client (x, y) would drag; 0 when it picks no ball.
int RingPickedAt(int x, int y) {
  int ring = 0;
  DragStartedAt(x, y, &ring);
  return ring;
}

bool OnScreen(int x, int y) { return x >= 0 && x < DeviceScreenWidth && y >= 0 && y < DeviceScreenHeight; }

// A visible push button over the main window takes presses on it.
bool UnderButton(HWND button, int sx, int sy) {
  RECT r{};
  if (!button || !IsWindowVisible(button) || !GetWindowRect(button, &r)) return false;
  return sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom;
}

// wantRing 0: any ball. (dx, dy): the travel in screen pixels.
bool FindPress(int wantRing, int dx, int dy, Drag* drag) {
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(mainWindow, &client) || !ClientToScreen(mainWindow, &origin)) return false;
  for (int k = ShapeCount - 1; k >= 0; --k) {
    int ball = drawOrder[k];
    if (ball < 0 || ball >= BallCount) continue;
    if (wantRing != 0 && SlotRing[ballSlot[ball]] != wantRing) continue;
    const Shape& shape = shapes[ball];
    int cx = shape.screenX[shape.faceVertices[0]];
    int cy = shape.screenY[shape.faceVertices[0]];
    for (const auto& offset : Offsets) {
      int x = cx + offset[0], y = cy + offset[1];
      if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) continue;
      int sx = origin.x + x, sy = origin.y + y;
      if (!OnScreen(sx, sy) || !OnScreen(sx + dx, sy + dy)) continue;
      if (UnderButton(shuffleButton, sx, sy) || UnderButton(exitFullScreenButton, sx, sy)) continue;
      int ring = RingPickedAt(x, y);
      if (ring == 0 || (wantRing != 0 && ring != wantRing)) continue;
      *drag = Drag{sx, sy, sx + dx, sy + dy};
      return true;
    }
  }
  return false;
}

// Travel down the screen (positive y) that slides the columns down.
int SlideDownTravel() { return ViewUpsideDown() ? -Travel : Travel; }

}  // namespace

bool ViewUpsideDown() { return puzzleGame.viewPitch > 90 && puzzleGame.viewPitch < 270; }

bool ChooseDrag(solver::Move move, Drag* drag) {
  // A drag to the left turns the ring once (A->B->...), to the right four
  // times; upside down the other way round.
  int once = ViewUpsideDown() ? Travel : -Travel;
  switch (move) {
    case solver::Move::Upper: return FindPress(1, once, 0, drag);
    case solver::Move::UpperBack: return FindPress(1, -once, 0, drag);
    case solver::Move::Lower: return FindPress(2, once, 0, drag);
    case solver::Move::LowerBack: return FindPress(2, -once, 0, drag);
    case solver::Move::Slide:
      return FindPress(0, 0, ProgramColumnsRaised() ? SlideDownTravel() : -SlideDownTravel(), drag);
  }
  return false;
}

bool ChooseBallDrag(int ring, int dx, int dy, Drag* drag) { return FindPress(ring, dx, dy, drag); }

bool ChooseViewDrag(int dx, int dy, Drag* drag) {
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(mainWindow, &client) || !ClientToScreen(mainWindow, &origin)) return false;
  // Row by row from the top left of the window, a few pixels in from its
  // edges: the first point beside the drum where the whole drag fits.
  constexpr int Margin = 4, Step = 4;
  for (int y = client.top + Margin; y < client.bottom - Margin; y += Step)
    for (int x = client.left + Margin; x < client.right - Margin; x += Step) {
      int sx = origin.x + x, sy = origin.y + y;
      if (!OnScreen(sx, sy) || !OnScreen(sx + dx, sy + dy)) continue;
      if (UnderButton(shuffleButton, sx, sy) || UnderButton(exitFullScreenButton, sx, sy)) continue;
      int ring = 0;
      if (DragStartedAt(x, y, &ring) != DragView) continue;
      *drag = Drag{sx, sy, sx + dx, sy + dy};
      return true;
    }
  return false;
}

bool ChooseStillDrag(Drag* drag) {
  return FindPress(0, 0, ProgramColumnsRaised() ? -SlideDownTravel() : SlideDownTravel(), drag);
}

}  // namespace moves
