// ColourMap.cpp: the device's colour map, a short table searched as each
// primitive takes its pen and brush (a handful of pairs, a few primitives a
// frame).
#include "platform/ColourMap.h"

namespace device {

namespace {
ColourPair pairs[MaxColourPairs];
int pairCount;
}  // namespace

bool SetColourMap(const ColourPair* given, int count) {
  if (count < 0 || count > MaxColourPairs || (count > 0 && given == nullptr)) return false;
  for (int i = 0; i < count; ++i) pairs[i] = ColourPair{given[i].drawn & 0x00FFFFFF, given[i].shown & 0x00FFFFFF};
  pairCount = count;
  return true;
}

COLORREF ShownColour(COLORREF colour) {
  colour &= 0x00FFFFFF;
  for (int i = 0; i < pairCount; ++i)
    if (pairs[i].drawn == colour) return pairs[i].shown;
  return colour;
}

}  // namespace device
