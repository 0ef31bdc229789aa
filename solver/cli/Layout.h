// Layout.h: the drum as the command line spells it: 26 letters, slot 0 to
// 25, one colour letter or '.' for an empty slot, with the columns raised
// unless --lowered. Also the letters of a position, for messages and tests.
#pragma once

#include "solver/Position.h"

namespace solvecli {

// Reads layout into position. A layout the drum cannot hold (bad length or
// letter, an empty ring slot, empty end slots that do not match the columns'
// position, wrong counts of a colour) gives false and a one-line reason.
bool ParseLayout(const char* layout, bool lowered, solver::Position* position, char* error, int capacity);

// The 26 letters of position plus a terminating zero.
void FormatLayout(const solver::Position& position, char out[solver::SlotCount + 1]);

}  // namespace solvecli
