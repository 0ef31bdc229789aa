// Ellipses.cpp: Ellipse. A pixel is covered when its centre lies inside the
// ellipse inscribed in the box; the outline is every covered pixel with an
// uncovered pixel beside, above or below it. The covered columns of each row
// depend only on the box's size, so the rows of recent sizes are kept in a
// small table (a frame draws many balls of a few radii).
#include <cmath>
#include <cstdint>

#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

std::int64_t FloorSqrt(std::int64_t v) {
  if (v <= 0) return 0;
  if (v < (std::int64_t{1} << 52)) {
    // The double's root is within one of the true one; settle it exactly.
    std::int64_t r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
  }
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

// In doubled coordinates from the centre, a pixel's centre is at
// X = 2x + 1 - (l + r), Y = 2y + 1 - (t + b), and covered when
// X^2 h^2 + Y^2 w^2 <= w^2 h^2 for the box's width w and height h. Row i of
// the box (y = t + i) covers |X| <= m, m the largest value of X's parity
// (that of w + 1) with m^2 <= w^2 (h^2 - Y^2) / h^2; -1 when none.
std::int64_t HalfWidth(std::int64_t w, std::int64_t h, std::int64_t i) {
  const std::int64_t Y = 2 * i + 1 - h;
  const std::int64_t rest = w * w * (h * h - Y * Y);
  if (rest < 0) return -1;
  std::int64_t m = FloorSqrt(rest / (h * h));
  if (((m ^ (w + 1)) & 1) != 0) --m;
  return m;
}

// The covered columns of a row as [left, right), empty when left >= right.
struct Span {
  int left;
  int right;
};

// Row i of a box of width w and height h, in columns from its left edge.
// (w - 1 - m and w - 1 + m are even, so the halves are exact.)
Span RowOf(int w, int h, int i) {
  if (i < 0 || i >= h) return Span{0, 0};
  const std::int64_t m = HalfWidth(w, h, i);
  if (m < 0) return Span{0, 0};
  return Span{static_cast<int>((w - 1 - m) / 2), static_cast<int>((w - 1 + m) / 2 + 1)};
}

// A row split into outline and fill: pen left..in0-1 and in1..right-1,
// brush in0..in1-1; in0 == in1 when the whole row is outline. Columns from
// the box's left edge; left == right for a row that covers nothing.
struct RowParts {
  int left, in0, in1, right;
};

RowParts PartsOf(Span above, Span here, Span below) {
  if (here.left >= here.right) return RowParts{0, 0, 0, 0};
  // Inside: neighbours left and right covered, and the pixels above and
  // below too (an empty row above or below leaves no inside).
  int in0 = here.left + 1, in1 = here.right - 1;
  if (above.left >= above.right || below.left >= below.right) in1 = in0;
  if (above.left > in0) in0 = above.left;
  if (above.right < in1) in1 = above.right;
  if (below.left > in0) in0 = below.left;
  if (below.right < in1) in1 = below.right;
  if (in0 >= in1) in0 = in1 = here.right;
  return RowParts{here.left, in0, in1, here.right};
}

// The rows of recent box sizes up to tableSide pixels each way, enough
// sizes for every ball radius a frame shows.
constexpr int tableSide = 128;
constexpr int tableCount = 64;
struct StoredParts {
  std::int16_t left, in0, in1, right;
};
struct SizeRows {
  int w, h;
  StoredParts rows[tableSide];
};
SizeRows tables[tableCount];  // h == 0: unused

// Found by a hash of the size and up to four probes; a new size takes the
// first probed entry when all four hold others.
const SizeRows* RowsFor(int w, int h) {
  if (w > tableSide || h > tableSide) return nullptr;
  const int home = (w * 37 + h) & (tableCount - 1);
  for (int k = 0; k < 4; ++k) {
    const SizeRows& s = tables[(home + k) & (tableCount - 1)];
    if (s.w == w && s.h == h) return &s;
    if (s.h == 0) break;
  }
  int slot = home;
  for (int k = 0; k < 4; ++k) {
    if (tables[(home + k) & (tableCount - 1)].h == 0) {
      slot = (home + k) & (tableCount - 1);
      break;
    }
  }
  SizeRows& s = tables[slot];
  s.w = w;
  s.h = h;
  Span above = Span{0, 0}, here = RowOf(w, h, 0);
  for (int i = 0; i < h; ++i) {
    const Span below = RowOf(w, h, i + 1);
    const RowParts p = PartsOf(above, here, below);
    s.rows[i] = StoredParts{static_cast<std::int16_t>(p.left), static_cast<std::int16_t>(p.in0),
                            static_cast<std::int16_t>(p.in1), static_cast<std::int16_t>(p.right)};
    above = here;
    here = below;
  }
  return &s;
}

// Columns x0..x1-1 of one row, cut to the clip's columns.
inline void ClippedRow(const gdi::Target& t, DWORD* row, int x0, int x1, gdi::Mix mix) {
  if (x0 < t.clip.left) x0 = t.clip.left;
  if (x1 > t.clip.right) x1 = t.clip.right;
  gdi::MixSpan(row, x0, x1, mix);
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
  const int w = right - left, h = bottom - top;
  const SizeRows* table = RowsFor(w, h);
  // A pen or brush that changes nothing still keeps its pixels from the other.
  const bool penWrites = outline && !gdi::ChangesNothing(pen);
  const bool fillWrites = fill && !gdi::ChangesNothing(brush);
  DWORD* row = gdi::Row(t, y0);
  if (table && outline && fill && pen.keep == 0 && brush.keep == 0 && left >= t.clip.left && right <= t.clip.right) {
    // The usual ball: copied pen and brush, the box within the clip's
    // columns, so no run needs cutting.
    const gdi::Store penStore(pen.flip), brushStore(brush.flip);
    const StoredParts* p = table->rows + (y0 - top);
    for (DWORD* r = row + left; p != table->rows + (y1 - top); ++p, r += t.pitch) {
      gdi::TwiceSafeRun(r + p->left, p->in0 - p->left, penStore);
      gdi::TwiceSafeRun(r + p->in0, p->in1 - p->in0, brushStore);
      gdi::TwiceSafeRun(r + p->in1, p->right - p->in1, penStore);
    }
    return TRUE;
  }
  for (int y = y0; y < y1; ++y, row += t.pitch) {
    const int i = y - top;
    RowParts p;
    if (table) {
      const StoredParts& s = table->rows[i];
      p = RowParts{s.left, s.in0, s.in1, s.right};
    } else {
      p = PartsOf(RowOf(w, h, i - 1), RowOf(w, h, i), RowOf(w, h, i + 1));
    }
    if (p.left >= p.right) continue;
    if (!outline) {
      if (fillWrites) ClippedRow(t, row, left + p.left, left + p.right, brush);
      continue;
    }
    if (penWrites) {
      ClippedRow(t, row, left + p.left, left + p.in0, pen);
      ClippedRow(t, row, left + p.in1, left + p.right, pen);
    }
    if (fillWrites) ClippedRow(t, row, left + p.in0, left + p.in1, brush);
  }
  return TRUE;
}
