// DragChoice.h: the ball drag that makes one move in the view the program
// shows now, found with the program's own hit testing: the press must pick a
// ball of the right ring where it lands, and the travel must point the way
// the drag gestures read as that move (upside-down views included).
#pragma once

#include "solver/Position.h"

namespace moves {

// A script's "drag X1 Y1 X2 Y2 1", in device screen pixels: the press, then
// one pointer move to the end, then the release there.
struct Drag {
  int x1, y1, x2, y2;
};

// Whether the view shows the drum upside down: the drag gestures then read
// both axes the other way round.
bool ViewUpsideDown();

// The first drag, front-most ball first, that makes move in the program's
// current state and view. False when no ball it needs can be pressed (all
// of that ring hidden or off the main window).
bool ChooseDrag(solver::Move move, Drag* drag);

// The drag that slides the long columns toward the position they already
// hold: it moves nothing, but like every ball drag it refreshes the solved
// state and the background.
bool ChooseStillDrag(Drag* drag);

// A drag of (dx, dy) screen pixels from a ball of ring (1 upper, 2 lower, 0
// any ball), front-most first, as the keys for moves play them.
bool ChooseBallDrag(int ring, int dx, int dy, Drag* drag);

// A drag of (dx, dy) screen pixels from a point of the main window where a
// press starts a view drag (beside the drum, off every ball and button):
// the view turns one degree a pixel of travel.
bool ChooseViewDrag(int dx, int dy, Drag* drag);

}  // namespace moves
