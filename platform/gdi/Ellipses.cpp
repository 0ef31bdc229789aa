// Ellipses.cpp: Ellipse. A pixel is covered when its centre lies inside the
// ellipse inscribed in the box; the outline is every covered pixel with an
// uncovered pixel beside, above or below it.
#include <cstdint>

#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

std::int64_t FloorSqrt(std::int64_t v) {
  if (v <= 0) return 0;
  std::int64_t r = 0;
  std::int64_t bit = std::int64_t{1} << 62;
  while (bit > v) bit >>= 2;
  while (bit != 0) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return r;
}

// The covered columns of row y as [left, right), empty when left >= right.
// In doubled coordinates from the centre, a pixel's centre is at
// X = 2x + 1 - (l + r), Y = 2y + 1 - (t + b), and covered when
// X^2 h^2 + Y^2 w^2 <= w^2 h^2 for the box's width w and height h.
struct Span {
  int left;
  int right;
};

Span RowSpan(int l, int t, int r, int b, int y) {
  if (y < t || y >= b) return Span{0, 0};
  const std::int64_t w = r - l, h = b - t;
  const std::int64_t Y = 2 * static_cast<std::int64_t>(y) + 1 - (t + b);
  const std::int64_t rest = w * w * (h * h - Y * Y);
  if (rest < 0) return Span{0, 0};
  std::int64_t m = FloorSqrt(rest / (h * h));
  // X has the parity of w + 1.
  if (((m ^ (w + 1)) & 1) != 0) --m;
  if (m < 0) return Span{0, 0};
  const std::int64_t sum = static_cast<std::int64_t>(l) + r - 1;
  return Span{static_cast<int>((sum - m) / 2), static_cast<int>((sum + m) / 2 + 1)};
}

}  // namespace

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  gdi::Target t;
  if (!gdi::SurfaceBox(hdc, &t, &left, &top, &right, &bottom)) return gdi::IsContext(hdc);
  gdi::Mix pen, brush;
  const bool outline = gdi::PenMix(hdc, &pen);
  const bool fill = gdi::BrushMix(hdc, &brush);
  if (!outline && !fill) return TRUE;
  const int y0 = top > t.clip.top ? top : t.clip.top;
  const int y1 = bottom < t.clip.bottom ? bottom : t.clip.bottom;
  if (y0 >= y1) return TRUE;
  Span above = RowSpan(left, top, right, bottom, y0 - 1);
  Span here = RowSpan(left, top, right, bottom, y0);
  for (int y = y0; y < y1; ++y) {
    const Span below = RowSpan(left, top, right, bottom, y + 1);
    if (here.left < here.right) {
      if (!outline) {
        gdi::ClippedSpan(t, y, here.left, here.right, brush);
      } else {
        // Inside: neighbours left and right covered, and the pixels above
        // and below too.
        int in0 = here.left + 1, in1 = here.right - 1;
        if (above.left > in0) in0 = above.left;
        if (above.right < in1) in1 = above.right;
        if (below.left > in0) in0 = below.left;
        if (below.right < in1) in1 = below.right;
        if (in0 >= in1) {
          gdi::ClippedSpan(t, y, here.left, here.right, pen);
        } else {
          gdi::ClippedSpan(t, y, here.left, in0, pen);
          if (fill) gdi::ClippedSpan(t, y, in0, in1, brush);
          gdi::ClippedSpan(t, y, in1, here.right, pen);
        }
      }
    }
    above = here;
    here = below;
  }
  return TRUE;
}
