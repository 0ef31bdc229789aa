// Fonts.h: the device's one face at a fixed set of cell heights, regular
// and bold, as glyphs of one bit a pixel built into the program (FontData.cpp).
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
  short left;  // pixels from the pen position to the bitmap's first column
  short top;   // rows from the baseline up to the bitmap's first row
  short width;
  short height;
  short advance;
  int offset;  // of the glyph's bits in glyphBits
};

struct Font {
  int height;
  int ascent;
  int descent;
  int aveCharWidth;
  Glyph glyphs[glyphCount];
};

// The generated glyph data: every glyph's rows one after another from
// glyph.offset, the first pixel in the top bit of a byte.
extern const BYTE glyphBits[];
extern const Font fontTable[fontCount];

// The font nearest to a cell height (0: the dialog size) and weight.
int PickFont(int height, bool bold);
// Null for an index that names no font.
const Font* FontAt(int index);
// Whether the glyph's pixel (x, y) is set (0 <= x < width, 0 <= y < height).
inline bool GlyphPixel(const Glyph& glyph, int x, int y) {
  const int bit = y * glyph.width + x;
  return (glyphBits[glyph.offset + bit / 8] & (0x80 >> (bit % 8))) != 0;
}

}  // namespace gdi
