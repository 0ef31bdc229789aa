// IconImage.h: turns a text pixmap into a 16-colour icon image (a 4-bit
// device-independent bitmap with its 1-bit mask) and writes the icon group
// directory that names the images, at compile time.
#pragma once

#include "platform/ResourceScript.h"

namespace res {

using rc::BlobWriter;

// One letter of a pixmap: the colour it stands for. '.' is transparent.
struct PixmapColour {
  char letter;
  COLORREF colour;
};

// The icons' 16 colours; the letters are what the pixmaps are drawn with.
inline constexpr PixmapColour iconPalette[16] = {
    {'k', RGB(0, 0, 0)},       {'d', RGB(64, 64, 64)},  {'g', RGB(110, 110, 110)}, {'l', RGB(192, 192, 192)},
    {'w', RGB(255, 255, 255)}, {'r', RGB(245, 17, 17)}, {'R', RGB(150, 10, 10)},   {'o', RGB(230, 121, 0)},
    {'y', RGB(245, 245, 0)},   {'Y', RGB(150, 150, 0)}, {'G', RGB(50, 245, 50)},   {'E', RGB(20, 140, 20)},
    {'b', RGB(50, 50, 245)},   {'B', RGB(20, 20, 150)}, {'O', RGB(140, 70, 0)},    {'n', RGB(5, 0, 0)},
};

constexpr bool IsPaletteLetter(char letter) {
  for (const PixmapColour& c : iconPalette)
    if (c.letter == letter) return true;
  return false;
}

constexpr int PaletteIndex(char letter) {
  for (int i = 0; i < 16; ++i)
    if (iconPalette[i].letter == letter) return i;
  return 0;  // '.' (transparent) and unknown letters: colour 0 under a clear mask
}

// Every row has size letters, each '.' or a letter of iconPalette.
constexpr bool PixmapIsValid(const char* const* rows, int size) {
  for (int y = 0; y < size; ++y) {
    int x = 0;
    for (; rows[y][x] != '\0'; ++x) {
      const char letter = rows[y][x];
      if (letter != '.' && !IsPaletteLetter(letter)) return false;
    }
    if (x != size) return false;
  }
  return true;
}

constexpr int RowBytes(int bits) { return (bits + 31) / 32 * 4; }

// Bytes of the image that IconImage writes for a size x size pixmap.
constexpr DWORD IconImageSize(int size) {
  return 40 + 16 * 4 + static_cast<DWORD>(RowBytes(size * 4) * size + RowBytes(size) * size);
}

// rows: size strings of size letters, top row first. The bitmap header's
// height counts the colour rows and the mask rows; both are stored bottom up.
constexpr void IconImage(BlobWriter& w, const char* const* rows, int size) {
  w.Dword(40);
  w.Dword(static_cast<DWORD>(size));
  w.Dword(static_cast<DWORD>(size * 2));
  w.Word(1);   // planes
  w.Word(4);   // bits per pixel
  w.Dword(0);  // no compression
  w.Dword(IconImageSize(size) - 40 - 16 * 4);
  w.Dword(0);
  w.Dword(0);
  w.Dword(0);  // colours used: all 16
  w.Dword(0);
  for (const PixmapColour& c : iconPalette) {
    w.Byte(GetBValue(c.colour));
    w.Byte(GetGValue(c.colour));
    w.Byte(GetRValue(c.colour));
    w.Byte(0);
  }
  for (int y = size - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < size; x += 2, ++written) w.Byte(PaletteIndex(rows[y][x]) << 4 | PaletteIndex(rows[y][x + 1]));
    for (; written < RowBytes(size * 4); ++written) w.Byte(0);
  }
  // Mask: a set bit is transparent.
  for (int y = size - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < size; x += 8, ++written) {
      int bits = 0;
      for (int b = 0; b < 8; ++b)
        if (x + b < size && rows[y][x + b] == '.') bits |= 0x80 >> b;
      w.Byte(bits);
    }
    for (; written < RowBytes(size); ++written) w.Byte(0);
  }
}

struct IconGroupEntry {
  int size;
  int imageId;  // RT_ICON id
};

// The icon directory: a header, then one 14-byte entry per image.
constexpr void IconGroup(BlobWriter& w, const IconGroupEntry* images, int count) {
  w.Word(0);  // reserved
  w.Word(1);  // icons, not cursors
  w.Word(count);
  for (int i = 0; i < count; ++i) {
    w.Byte(images[i].size);
    w.Byte(images[i].size);
    w.Byte(16);  // colours
    w.Byte(0);
    w.Word(1);  // planes
    w.Word(4);  // bits per pixel
    w.Dword(IconImageSize(images[i].size));
    w.Word(images[i].imageId);
  }
}

}  // namespace res
