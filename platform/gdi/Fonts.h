// Fonts.h: the glyphs of the device's one face, rendered at start-up for a
// fixed set of cell heights, regular and bold, as 8-bit coverage.
#pragma once

#include "platform/Base.h"

namespace gdi {

// Cell heights (ascent + descent) in pixels; each comes regular and bold.
constexpr int fontHeights[] = {9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 24};
constexpr int fontHeightCount = sizeof(fontHeights) / sizeof(fontHeights[0]);
constexpr int fontCount = fontHeightCount * 2;
constexpr int FontIndex(int heightSlot, bool bold) { return heightSlot * 2 + (bold ? 1 : 0); }
// The stock fonts: a dialog's text on the 240 x 320 screen is 13 pixels high.
constexpr int dialogHeightSlot = 4;
constexpr int guiFontIndex = FontIndex(dialogHeightSlot, false);
constexpr int systemFontIndex = FontIndex(dialogHeightSlot, true);

// Code points 32..126 and 160..255.
constexpr int glyphCount = 95 + 96;
inline int GlyphSlot(unsigned code) {
  if (code >= 32 && code <= 126) return static_cast<int>(code - 32);
  if (code >= 160 && code <= 255) return static_cast<int>(code - 160 + 95);
  return -1;
}

struct Glyph {
  short left;     // pixels from the pen position to the bitmap's first column
  short top;      // rows from the baseline up to the bitmap's first row
  short width;
  short height;
  short advance;
  int offset;     // of the coverage rows in the glyph store
};

struct Font {
  bool loaded;
  int height;
  int ascent;
  int descent;
  int aveCharWidth;
  Glyph glyphs[glyphCount];
};

// The font nearest to a cell height (0: the dialog size) and weight.
int PickFont(int height, bool bold);
// Null until LoadFonts has succeeded.
const Font* FontAt(int index);
const BYTE* Coverage(const Glyph& glyph);

}  // namespace gdi
