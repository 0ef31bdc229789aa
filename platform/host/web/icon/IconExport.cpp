// IconExport.cpp: a build-time helper that the page builder runs under node:
// the executable's icon (LoadModuleIcon: its icon group of the lowest number,
// the rule of every tool that writes a program's icon out) decoded at a given
// size as RGBA bytes, for the page's icon files, and the same icon as a
// maskable one: opaque, on a background, inside the safe zone.
#include <emscripten.h>

#include "platform/Resource.h"

namespace {
constexpr int MaxSize = 512;
DWORD pixels[MaxSize * MaxSize];
BYTE opaque[MaxSize * MaxSize];
BYTE rgba[MaxSize * MaxSize * 4];

HICON ModuleIcon() { return LoadModuleIcon(InstanceOf(moduleResources)); }

void Put(int i, DWORD colour, bool shown) {
  rgba[4 * i] = GetRValue(colour);
  rgba[4 * i + 1] = GetGValue(colour);
  rgba[4 * i + 2] = GetBValue(colour);
  rgba[4 * i + 3] = shown ? 255 : 0;
}
}  // namespace

// size x size pixels, rows top to bottom, transparent where the mask is;
// null when the executable has no icon or size is out of 1..512.
extern "C" EMSCRIPTEN_KEEPALIVE const BYTE* kelvor_icon_rgba(int size) {
  if (size <= 0 || size > MaxSize) return nullptr;
  if (!DecodeIconImage(ModuleIcon(), size, pixels, opaque)) return nullptr;
  for (int i = 0; i < size * size; ++i) Put(i, pixels[i], opaque[i] != 0);
  return rgba;
}

// A maskable icon of size x size pixels: the icon's image of `from` pixels
// enlarged by the largest whole factor whose square still lies inside the
// centred circle of 40% of the size in radius (the part a launcher's mask
// always keeps), centred, every other pixel and the icon's transparent ones
// the background 0xRRGGBB, all opaque. Null when the executable has no
// icon, a size is out of range or the image does not fit at all.
extern "C" EMSCRIPTEN_KEEPALIVE const BYTE* kelvor_icon_maskable_rgba(int size, int from, int background) {
  if (size <= 0 || size > MaxSize || from <= 0 || from > size) return nullptr;
  // A square of side s fits the circle of radius 0.4 size when its half
  // diagonal s / sqrt(2) is at most 0.4 size: s * s * 25 <= size * size * 8.
  int factor = size / from;
  while (factor > 0 && from * factor * from * factor * 25 > size * size * 8) --factor;
  if (factor == 0 || !DecodeIconImage(ModuleIcon(), from, pixels, opaque)) return nullptr;
  const DWORD fill = RGB((background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff);
  const int side = from * factor;
  const int offset = (size - side) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int ix = x - offset, iy = y - offset;
      DWORD colour = fill;
      if (ix >= 0 && iy >= 0 && ix < side && iy < side) {
        const int source = (iy / factor) * from + ix / factor;
        if (opaque[source]) colour = pixels[source];
      }
      Put(y * size + x, colour, true);
    }
  return rgba;
}
