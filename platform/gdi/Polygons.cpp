// Polygons.cpp: Polygon. Pixel (x, y) is filled when the point (x, y) lies
// inside by the alternate (even-odd) rule, points on a left or top edge
// counting as inside and on a right or bottom edge as outside, so the fill
// meets the outline, which runs through the pixels of the vertices.
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

constexpr int pointCapacity = 256;

int FloorDiv(long long a, long long b) {  // b > 0
  long long q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int>(q);
}

// The first column at or right of the edge's crossing with row y (the edge
// spans that row).
int Crossing(POINT p, POINT q, int y) {
  if (p.y > q.y) {
    POINT s = p;
    p = q;
    q = s;
  }
  // Crossing at x = p.x + (y - p.y) (q.x - p.x) / (q.y - p.y), rounded up.
  const long long dy = q.y - p.y;
  const long long num = static_cast<long long>(y - p.y) * (q.x - p.x);
  return p.x - FloorDiv(-num, dy);
}

void SortSmall(int* v, int n) {
  for (int i = 1; i < n; ++i) {
    const int x = v[i];
    int j = i - 1;
    while (j >= 0 && v[j] > x) {
      v[j + 1] = v[j];
      --j;
    }
    v[j + 1] = x;
  }
}

}  // namespace

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  if (!gdi::IsContext(hdc) || points == nullptr || count < 2 || count > pointCapacity) return FALSE;
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return TRUE;
  POINT p[pointCapacity];
  int top = 0x7FFFFFFF, bottom = -0x7FFFFFFF;
  for (int i = 0; i < count; ++i) {
    p[i] = POINT{points[i].x + t.origin.x, points[i].y + t.origin.y};
    if (p[i].y < top) top = p[i].y;
    if (p[i].y > bottom) bottom = p[i].y;
  }
  gdi::Mix pen, brush;
  if (gdi::BrushMix(hdc, &brush)) {
    const int y0 = top > t.clip.top ? top : t.clip.top;
    const int y1 = bottom < t.clip.bottom ? bottom : t.clip.bottom;
    int xs[pointCapacity];
    for (int y = y0; y < y1; ++y) {
      // Edges spanning the row, half-open at their lower end.
      int n = 0;
      for (int i = 0; i < count; ++i) {
        const POINT a = p[i], b = p[i + 1 == count ? 0 : i + 1];
        const int lo = a.y < b.y ? a.y : b.y, hi = a.y < b.y ? b.y : a.y;
        if (lo <= y && y < hi) xs[n++] = Crossing(a, b, y);
      }
      SortSmall(xs, n);
      for (int i = 0; i + 1 < n; i += 2) gdi::ClippedSpan(t, y, xs[i], xs[i + 1], brush);
    }
  }
  if (gdi::PenMix(hdc, &pen)) {
    // Each edge stops short of its end, which the next edge starts with, so
    // every outline pixel of a simple polygon is drawn once.
    for (int i = 0; i < count; ++i) {
      const POINT a = p[i], b = p[i + 1 == count ? 0 : i + 1];
      gdi::MixLine(t, a.x, a.y, b.x, b.y, false, pen);
    }
  }
  return TRUE;
}
