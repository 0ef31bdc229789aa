// ColourMap.h: the colours the device shows for the colours a program draws
// with. A host sets the map before the device draws (a palette of the
// player's choosing); the drawing library looks every brush's and pen's
// colour up as it draws, so fills, outlines and the raster mixes with what
// lies beneath all use the shown colour. Text and bitmaps are not mapped.
#pragma once

#include "platform/Base.h"

namespace device {

struct ColourPair {
  COLORREF drawn;  // the colour a brush or pen was made with
  COLORREF shown;  // the colour it draws
};

constexpr int MaxColourPairs = 16;

// Called by a host before the device starts (or between frames): replaces
// the map. An empty map shows every colour as drawn. False, and the map
// left as it was, when count is negative or above MaxColourPairs.
bool SetColourMap(const ColourPair* pairs, int count);

// Called by the drawing library: the colour that colour is shown in.
COLORREF ShownColour(COLORREF colour);

}  // namespace device
