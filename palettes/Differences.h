// Differences.h: the smallest difference among a set of colours as one
// vision sees them, which the palettes' figures and their test report.
#pragma once

#include "palettes/ColourScience.h"

namespace colours {

struct Smallest {
  double value;       // CIEDE2000
  int first, second;  // the pair, as indices into the set
};

// Over every two of count colours (count >= 2).
Smallest SmallestDifference(const Rgb8* set, int count, Vision vision);

// What the device shows where a disc of the colour disc is OR-merged over
// colour (the discs' raster mix).
inline Rgb8 SeenThroughDisc(Rgb8 colour, Rgb8 disc) {
  return Rgb8{colour.r | disc.r, colour.g | disc.g, colour.b | disc.b};
}

}  // namespace colours
