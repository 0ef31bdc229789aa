// PlayInvariants.h: what must hold between any two inputs of a game, however
// it was played: the puzzle's layout rules, the painter's order and the view
// angles.
#pragma once

namespace play {

// Null when everything holds; otherwise a line saying what does not (static
// text, overwritten by the next call).
const char* BrokenInvariant();

}  // namespace play
