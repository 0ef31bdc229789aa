// Raster.h: the pixel loops under every primitive: a binary raster
// operation reduced to two masks, spans and single pixels. Callers must do
// clipping.
//
// Which pixels each primitive covers (logical coordinates, every pixel once):
// - Rectangle(l, t, r, b): columns l..r-1 of rows t..b-1; the outline is the
//   first and last of those rows and columns, the fill the rest.
// - Ellipse(l, t, r, b): the pixels whose centres (x + 0.5, y + 0.5) lie in
//   the ellipse inscribed in that box; the outline is each covered pixel with
//   an uncovered one beside, above or below it, the fill the rest.
// - Polygon: pixel (x, y) is filled when the point (x, y) is inside by the
//   alternate (even-odd) rule, points on a left or top edge inside and on a
//   right or bottom edge outside; the outline is a one-pixel line through
//   every vertex, closed by an edge from the last point back to the first.
// - LineTo: a one-pixel line from the current position, its end excluded.
// - FillRect: like Rectangle's box, all brush, no outline, always copied.
#pragma once

#include "platform/Base.h"
#include "platform/gdi/Objects.h"
#include "platform/system/Rect.h"

namespace gdi {

using sys::RectIntersect;

// Every binary raster operation of a colour P on a pixel D comes down to
// (D & keep) ^ flip, bit by bit: P's bits pick which half of the mode's
// truth table applies.
struct Mix {
  DWORD keep;
  DWORD flip;
};

inline Mix MixFor(int rop, COLORREF colour) {
  const DWORD p = colour & 0x00FFFFFF;
  const DWORD np = ~p & 0x00FFFFFF;
  const unsigned table = static_cast<unsigned>(rop - 1) & 15;
  // table bit (P * 2 + D): the result for pen bit P over pixel bit D.
  auto all = [](unsigned bit) { return bit ? 0x00FFFFFFu : 0u; };
  const DWORD whenD0 = (all(table & 4) & p) | (all(table & 1) & np);
  const DWORD whenD1 = (all(table & 8) & p) | (all(table & 2) & np);
  return Mix{whenD0 ^ whenD1, whenD0};
}

inline Mix CopyMix(COLORREF colour) { return Mix{0, colour & 0x00FFFFFF}; }

// Pixels x0..x1-1 of row.
inline void MixSpan(DWORD* row, int x0, int x1, Mix mix) {
  if (mix.keep == 0) {
    for (int x = x0; x < x1; ++x) row[x] = mix.flip;
  } else {
    for (int x = x0; x < x1; ++x) row[x] = (row[x] & mix.keep) ^ mix.flip;
  }
}

inline DWORD* Row(const Target& t, int y) { return t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch; }

// Surface-space span y, x0..x1-1, clipped to the target's clip.
inline void ClippedSpan(const Target& t, int y, int x0, int x1, Mix mix) {
  if (y < t.clip.top || y >= t.clip.bottom) return;
  if (x0 < t.clip.left) x0 = t.clip.left;
  if (x1 > t.clip.right) x1 = t.clip.right;
  if (x0 >= x1) return;
  MixSpan(Row(t, y), x0, x1, mix);
}

inline bool InClip(const Target& t, int x, int y) {
  return x >= t.clip.left && x < t.clip.right && y >= t.clip.top && y < t.clip.bottom;
}

inline void ClippedPixel(const Target& t, int x, int y, Mix mix) {
  if (!InClip(t, x, y)) return;
  DWORD* p = Row(t, y) + x;
  *p = (*p & mix.keep) ^ mix.flip;
}

// A one-pixel line in surface space from (x0, y0) towards (x1, y1); the
// last point is drawn only when includeLast.
void MixLine(const Target& t, int x0, int y0, int x1, int y1, bool includeLast, Mix mix);

// Turns the box of a Rectangle or Ellipse call into surface pixels, corners
// put in order; false when the context draws nowhere or the box is empty.
bool SurfaceBox(HDC hdc, Target* t, int* left, int* top, int* right, int* bottom);

// The context's pen and brush as mixes, and whether each draws at all.
bool PenMix(HDC hdc, Mix* mix);
bool BrushMix(HDC hdc, Mix* mix);

}  // namespace gdi
