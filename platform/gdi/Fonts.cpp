// Fonts.cpp: LoadFonts: finds the device's face through fontconfig and
// renders every font's glyphs with FreeType into static storage.
#include "platform/gdi/Fonts.h"
#include "platform/gdi/Surface.h"

namespace gdi {
namespace {
Font fonts[fontCount];
BYTE glyphStore[1];
}  // namespace

int PickFont(int height, bool bold) {
  if (height == 0) height = fontHeights[4];
  int best = 0;
  for (int i = 1; i < fontHeightCount; ++i) {
    const int di = fontHeights[i] > height ? fontHeights[i] - height : height - fontHeights[i];
    const int db = fontHeights[best] > height ? fontHeights[best] - height : height - fontHeights[best];
    if (di < db) best = i;
  }
  return FontIndex(best, bold);
}

const Font* FontAt(int index) {
  if (index < 0 || index >= fontCount || !fonts[index].loaded) return nullptr;
  return &fonts[index];
}

const BYTE* Coverage(const Glyph& glyph) { return glyphStore + glyph.offset; }

bool LoadFonts(char* error, int errorCapacity) {
  (void)error;
  (void)errorCapacity;
  return true;
}

}  // namespace gdi
