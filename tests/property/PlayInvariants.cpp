// PlayInvariants.cpp: the checks of PlayInvariants.h over the program's
// static state.
#include "tests/property/PlayInvariants.h"

#include <cstdarg>
#include <cstdio>

#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "render/DrawOrder.h"
#include "scene/Shape.h"

namespace play {
namespace {

// Four checks over the global game state share one reporting scheme: each returns null when its
// rule holds, or the text that Broken formatted. BrokenInvariant runs them in turn and stops at
// the first failure. The text lives in this one buffer, so a later failure overwrites it.
char message[256];

[[gnu::format(printf, 1, 2)]] const char* Broken(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  return message;
}

// Builds the inverse of ballSlot, where -1 marks an empty slot. The range check has to come before
// the slot is used as an index, and before IsSolved runs at the end.
const char* LayoutBroken() {
  int ballIn[SlotCount];
  for (int& b : ballIn) b = -1;
  for (int ball = 0; ball < BallCount; ++ball) {
    int slot = ballSlot[ball];
    if (slot < 0 || slot >= SlotCount) return Broken("ball %d is in slot %d, outside 0..25", ball, slot);
    if (ballIn[slot] >= 0) return Broken("balls %d and %d share slot %d", ballIn[slot], ball, slot);
    ballIn[slot] = ball;
  }
  for (int slot = 0; slot < SlotCount; ++slot)
    if ((SlotRing[slot] == 1 || SlotRing[slot] == 2) && ballIn[slot] < 0) return Broken("ring slot %d is empty", slot);
  // Checked before the value picks a table below, where 2 would pass for raised.
  if (columnsRaised > 1) return Broken("columnsRaised is %d", columnsRaised);
  static const int raisedEmpty[3] = {5, 15, 21}, loweredEmpty[3] = {0, 10, 16};
  const int* empty = columnsRaised ? raisedEmpty : loweredEmpty;
  for (int i = 0; i < 3; ++i)
    if (ballIn[empty[i]] >= 0)
      return Broken("slot %d holds ball %d though columnsRaised is %d", empty[i], ballIn[empty[i]], columnsRaised);
  // A stored solved flag is never stale in its favour: only a shuffle (which
  // clears it) and a ball drag (which stores the test) change the layout.
  if (solved > 1) return Broken("solved is %d", solved);
  if (solved && !IsSolved()) return Broken("solved is 1 but the drum is not solved");
  return nullptr;
}

// ShapeCount entries, all in range and none repeated, must name each shape exactly once.
const char* DrawOrderBroken() {
  bool seen[ShapeCount] = {};
  for (int i = 0; i < ShapeCount; ++i) {
    int shape = drawOrder[i];
    if (shape < 0 || shape >= ShapeCount) return Broken("drawOrder[%d] is %d, outside 0..25", i, shape);
    if (seen[shape]) return Broken("drawOrder names shape %d twice", shape);
    seen[shape] = true;
  }
  return nullptr;
}

// The cast drops the fraction, so 359.5 becomes 359 and no longer equals the angle. A full turn
// must be stored as 0, since 360 fails.
const char* AngleBroken(const char* name, float angle) {
  int whole = static_cast<int>(angle);
  if (static_cast<float>(whole) != angle || whole < 0 || whole > 359)
    return Broken("%s is %.9g, not a whole degree in 0..359", name, static_cast<double>(angle));
  return nullptr;
}

}  // namespace

const char* BrokenInvariant() {
  if (const char* why = LayoutBroken()) return why;
  if (const char* why = DrawOrderBroken()) return why;
  if (const char* why = AngleBroken("viewPitch", puzzleGame.viewPitch)) return why;
  if (const char* why = AngleBroken("viewYaw", puzzleGame.viewYaw)) return why;
  if (dragMode != DragNone && dragMode != DragBall && dragMode != DragView) return Broken("dragMode is %d", dragMode);
  return nullptr;
}

}  // namespace play
