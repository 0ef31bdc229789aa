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

// Every pixel the library stores has a zero top byte, so a mix that keeps
// all 24 colour bits and flips none (R2_MERGEPEN or R2_XORPEN with black,
// R2_NOP) leaves every pixel as it was: callers skip it.
inline bool ChangesNothing(Mix mix) { return mix.keep == 0x00FFFFFF && mix.flip == 0; }

// Four pixels at a time; the reduced alignment lets a block start at any
// pixel, and may_alias lets it stand for the DWORDs it overlays.
typedef DWORD PixelBlock __attribute__((vector_size(16), aligned(4), may_alias));

// n pixels from p through an operation that gives the same result when
// applied twice (a store, an OR): runs of up to sixty-four pixels take one
// ladder of four-pixel blocks from each end, overlapping in the middle;
// longer runs go sixty-four pixels a step first.
template <class Op>
inline void TwiceSafeRun(DWORD* p, int n, Op op) {
  if (n < 4) {
    if (n > 0) op(p[0]);
    if (n > 1) op(p[1]);
    if (n > 2) op(p[2]);
    return;
  }
  auto at = [](DWORD* q) -> PixelBlock& { return *reinterpret_cast<PixelBlock*>(q); };
  DWORD* const end = p + n;
  for (; n > 64; n -= 64, p += 64)
    for (int k = 0; k < 64; k += 4) op(at(p + k));
  // Fewer than four left only after a long run: the last block reaches back
  // over pixels already done.
  if (n <= 8) {
    if (n >= 4) op(at(p));
    op(at(end - 4));
  } else if (n <= 16) {
    op(at(p));
    op(at(p + 4));
    op(at(end - 8));
    op(at(end - 4));
  } else if (n <= 32) {
    for (int k = 0; k < 16; k += 4) op(at(p + k));
    for (int k = 16; k > 0; k -= 4) op(at(end - k));
  } else {
    for (int k = 0; k < 32; k += 4) op(at(p + k));
    for (int k = 32; k > 0; k -= 4) op(at(end - k));
  }
}

// A colour to store, as a pixel and as a block; made once for many runs.
struct Store {
  PixelBlock b;
  DWORD v;
  explicit Store(DWORD colour) : b{colour, colour, colour, colour}, v(colour) {}
  void operator()(PixelBlock& q) const { q = b; }
  void operator()(DWORD& q) const { q = v; }
};

// n pixels from p set to v.
inline void FillPixels(DWORD* p, int n, DWORD v) { TwiceSafeRun(p, n, Store(v)); }

// n pixels from p mixed: (D & keep) ^ flip, four a step.
inline void MixRun(DWORD* p, int n, Mix mix) {
  const PixelBlock keep = {mix.keep, mix.keep, mix.keep, mix.keep};
  const PixelBlock flip = {mix.flip, mix.flip, mix.flip, mix.flip};
  PixelBlock* q = reinterpret_cast<PixelBlock*>(p);
  for (; n >= 16; n -= 16, q += 4) {
    q[0] = (q[0] & keep) ^ flip;
    q[1] = (q[1] & keep) ^ flip;
    q[2] = (q[2] & keep) ^ flip;
    q[3] = (q[3] & keep) ^ flip;
  }
  for (; n >= 4; n -= 4, ++q) *q = (*q & keep) ^ flip;
  p = reinterpret_cast<DWORD*>(q);
  for (; n > 0; --n, ++p) *p = (*p & mix.keep) ^ mix.flip;
}

// R2_MERGEPEN's mix, keep equal to ~flip, is D | flip (the top byte is zero
// either way), which may overlap itself.
struct Or {
  PixelBlock b;
  DWORD v;
  explicit Or(DWORD colour) : b{colour, colour, colour, colour}, v(colour) {}
  void operator()(PixelBlock& q) const { q |= b; }
  void operator()(DWORD& q) const { q |= v; }
};

inline void MergeRun(DWORD* p, int n, DWORD v) { TwiceSafeRun(p, n, Or(v)); }

inline void MixPixels(DWORD* p, int n, Mix mix) {
  if (mix.keep == (~mix.flip & 0x00FFFFFF)) MergeRun(p, n, mix.flip);
  else MixRun(p, n, mix);
}

// Pixels x0..x1-1 of row; the mode is looked at once a span.
inline void MixSpan(DWORD* row, int x0, int x1, Mix mix) {
  if (x0 >= x1) return;
  if (mix.keep == 0) FillPixels(row + x0, x1 - x0, mix.flip);
  else MixPixels(row + x0, x1 - x0, mix);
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

// Surface-space box x0..x1-1, y0..y1-1, cut to the target's clip once.
inline void MixBox(const Target& t, int x0, int y0, int x1, int y1, Mix mix) {
  if (x0 < t.clip.left) x0 = t.clip.left;
  if (x1 > t.clip.right) x1 = t.clip.right;
  if (y0 < t.clip.top) y0 = t.clip.top;
  if (y1 > t.clip.bottom) y1 = t.clip.bottom;
  if (x0 >= x1 || y0 >= y1 || ChangesNothing(mix)) return;
  DWORD* row = Row(t, y0);
  if (mix.keep == 0) {
    const Store store(mix.flip);
    for (int y = y0; y < y1; ++y, row += t.pitch) TwiceSafeRun(row + x0, x1 - x0, store);
    return;
  }
  for (int y = y0; y < y1; ++y, row += t.pitch) MixPixels(row + x0, x1 - x0, mix);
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
