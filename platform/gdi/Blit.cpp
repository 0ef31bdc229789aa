// Blit.cpp: BitBlt (block copy between contexts) and DrawIconEx.
#include <cstring>

#include "platform/Resource.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

// FALSE means a bad context or an rop other than SRCCOPY; an unresolved target or an empty area
// still returns TRUE.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  if (!gdi::IsContext(dest) || !gdi::IsContext(source) || rop != SRCCOPY) return FALSE;
  gdi::Target d, s;
  if (!gdi::Resolve(dest, &d) || !gdi::Resolve(source, &s)) return TRUE;
  if (width <= 0 || height <= 0) return TRUE;
  // Both rectangles in surface pixels; each cut moves the other with it.
  int dx = x + d.origin.x, dy = y + d.origin.y;
  int sx = sourceX + s.origin.x, sy = sourceY + s.origin.y;
  // With a = -5, b = 0, low = 0 and size = 20, this gives a = 0, b = 5 and size = 15.
  auto cut = [&](int& a, int& b, int low, int& size) {
    if (a < low) {
      const int by = low - a;
      a += by;
      b += by;
      size -= by;
    }
  };
  // Cuts only move positions right or down, so the second cannot undo the first. The right and
  // bottom limits come afterwards because they need the final positions.
  cut(dx, sx, d.clip.left, width);
  cut(sx, dx, s.clip.left, width);
  cut(dy, sy, d.clip.top, height);
  cut(sy, dy, s.clip.top, height);
  if (dx + width > d.clip.right) width = d.clip.right - dx;
  if (sx + width > s.clip.right) width = s.clip.right - sx;
  if (dy + height > d.clip.bottom) height = d.clip.bottom - dy;
  if (sy + height > s.clip.bottom) height = s.clip.bottom - sy;
  // Clipping can leave a negative width, which would become a huge byte count in the cast below.
  if (width <= 0 || height <= 0) return TRUE;
  const std::size_t bytes = sizeof(DWORD) * static_cast<std::size_t>(width);
  // Rows in the order that keeps an overlapping copy on one surface right.
  DWORD* to = gdi::Row(d, dy) + dx;
  const DWORD* from = gdi::Row(s, sy) + sx;
  // Copying rows 1..4 to 3..6 from the top would overwrite row 3 before it is read, so this starts
  // at the bottom. memmove covers overlap within a row.
  if (d.pixels == s.pixels && dy > sy) {
    to += static_cast<std::ptrdiff_t>(height - 1) * d.pitch;
    from += static_cast<std::ptrdiff_t>(height - 1) * s.pitch;
    for (int row = 0; row < height; ++row, to -= d.pitch, from -= s.pitch) std::memmove(to, from, bytes);
  } else {
    for (int row = 0; row < height; ++row, to += d.pitch, from += s.pitch) std::memmove(to, from, bytes);
  }
  return TRUE;
}

namespace {
constexpr int iconMaxSize = 64;
// Scratch shared by all DrawIconEx calls and refilled by each decode; the size clamp keeps images
// within it.
DWORD iconPixels[iconMaxSize * iconMaxSize];
BYTE iconOpaque[iconMaxSize * iconMaxSize];
}  // namespace

// A zero size means 32 pixels; sizes above 64 are drawn at 64.
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height) {
  if (!gdi::IsContext(hdc) || icon == nullptr) return FALSE;
  if (width <= 0) width = 32;
  if (height <= 0) height = width;
  // The decoded image is square and is cropped, not scaled: 48 x 16 decodes at 48 and draws its
  // top 16 rows.
  int size = width > height ? width : height;
  if (size > iconMaxSize) size = iconMaxSize;
  if (!DecodeIconImage(icon, size, iconPixels, iconOpaque)) return FALSE;
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return TRUE;
  x += t.origin.x;
  y += t.origin.y;
  const int w = width < size ? width : size, h = height < size ? height : size;
  const int x0 = x > t.clip.left ? x : t.clip.left, x1 = x + w < t.clip.right ? x + w : t.clip.right;
  const int y0 = y > t.clip.top ? y : t.clip.top, y1 = y + h < t.clip.bottom ? y + h : t.clip.bottom;
  for (int row = y0; row < y1; ++row) {
    DWORD* out = gdi::Row(t, row);
    // Subtracting x here lets col index directly: x = 10, y = 5, size = 32, row = 6 gives 22, and
    // col 12 reads element 34.
    const int from = (row - y) * size - x;
    for (int col = x0; col < x1; ++col) {
      if (iconOpaque[from + col]) out[col] = iconPixels[from + col];
    }
  }
  return TRUE;
}
