// Differences.cpp: every pair compared; the sets are a handful of colours.
#include "palettes/Differences.h"

namespace colours {

Smallest SmallestDifference(const Rgb8* set, int count, Vision vision) {
  Smallest smallest{1e9, 0, 1};
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      double d = Difference(vision, set[i], set[j]);
      if (d < smallest.value) smallest = Smallest{d, i, j};
    }
  return smallest;
}

}  // namespace colours
