// Fonts.cpp: picking one of the device's built-in fonts by cell height and
// weight; the glyphs themselves are read-only data (FontData.cpp).
#include "platform/gdi/Fonts.h"

namespace gdi {

int PickFont(int height, bool bold) {
  if (height == 0) height = fontHeights[dialogHeightSlot];
  int best = 0;
  for (int i = 1; i < fontHeightCount; ++i) {
    const int di = fontHeights[i] > height ? fontHeights[i] - height : height - fontHeights[i];
    const int db = fontHeights[best] > height ? fontHeights[best] - height : height - fontHeights[best];
    if (di < db) best = i;
  }
  return FontIndex(best, bold);
}

const Font* FontAt(int index) {
  if (index < 0 || index >= fontCount) return nullptr;
  return &fontTable[index];
}

}  // namespace gdi
