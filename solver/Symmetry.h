// Symmetry.h: the drum's two symmetries besides renaming the colours. The
// mirror through column A swaps B with E and C with D, and each ring then
// turns the other way; the flip swaps top with bottom, so the upper ring with
// the lower and raised columns with lowered ones. Both keep the solved set
// and map moves to moves, so they keep distances to solved. With the 120
// renamings they fold up to 480 positions into one class, numbered by the
// least canonical number among its four images.
#pragma once

#include <cstdint>

#include "solver/Canonical.h"
#include "solver/Position.h"

namespace solver {

// The images besides the position itself: the mirror, the flip, and both.
enum class Reflection : int { Mirror = 1, Flip = 2, MirrorFlip = 3 };
constexpr int ImageCount = 4;  // with the position itself

// The slot a ball in slot goes to.
int ReflectSlot(int slot, Reflection r);
Position Reflect(const Position& p, Reflection r);
// The move on the image that matches m on the position.
Move ReflectMove(Move m, Reflection r);

// The same on position codes, through tables of cell maps.
Code Reflect(const Code& c, Reflection r);

// The class number: the least CanonicalNumber of c's four images. Under 2^50;
// FromCanonicalNumber gives a code of the class.
std::uint64_t SymmetricNumber(const Code& c);

// How many distinct renaming classes (CanonicalNumber) c's four images
// make: 1, 2 or 4; the class holds 120 times as many positions.
int ImagesOf(const Code& c);

}  // namespace solver
