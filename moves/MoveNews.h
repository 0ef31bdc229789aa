// MoveNews.h: what changed on the drum, for a host that says it in words (the
// page's live region): each change the move watch sees gets a number and a
// code of what moved, as seen on the screen at the time (a ring's front
// going left or right, the long columns going up or down; upside down both
// read the other way, as the drag gestures do).
#pragma once

#include "solver/Position.h"

namespace moves {

enum class DrumChange : unsigned char {
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  ColumnsUp,
  ColumnsDown,
  Shuffled,  // more than one move apart: New > Shuffle, the Shuffle button
};

// The changes remembered; older ones are forgotten (a host reads them at
// every idle call, when at most a few have come).
constexpr int RecentChanges = 8;

struct DrumNews {
  unsigned serial;  // changes seen since start; recent[serial % RecentChanges] comes next
  DrumChange recent[RecentChanges];
};

const DrumNews& News();

// The drum seen went from before to after (the watch's look, or a drag of
// the layer's own); equal positions are no change.
void NoteDrumChange(const solver::Position& before, const solver::Position& after);

}  // namespace moves
